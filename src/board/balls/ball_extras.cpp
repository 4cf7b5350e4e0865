/*
 * Three optional behaviours work through the Ball on their own node. One turns the ball's
 * damageEvent into an area hit, one tweens the ball down to an enemy, and one launches clones
 * before it puts the ball away.
 */
#include "board/balls/ball_extras.h"

#include "battle/level_manager.h"
#include "board/attacks/area_hit.h"
#include "board/balls/ball.h"
#include "board/balls/ball_hub.h"
#include "board/balls/ball_templates.h"
#include "board/cells/gird_note.h"
#include "board/skills/ball_skill.h"
#include "data/data_dynamic.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"

namespace vantor {

void BallDamageEvent::OnCreate() {
  GetNode().Get<Ball>()->damageEvent.Connect(*this, [](GirdNote& cell) {
    HitArea({&cell}, {DataDynamic::PlayerData().Damage / 2, cell.Position(), false});
  });
}

void BallFire::FollowEnemy() {
  constexpr float kDropSeconds = 1;
  // The latch holds until OnDisable clears it, so repeated calls start one drop.
  if (std::exchange(onMove, true)) return;
  Ball& ball = *GetNode().Get<Ball>();
  Enemy* weakest = Level().enemyHub->EnemyLowHp();
  if (!weakest) return ball.SetPoolObject();
  // Counts the ball into the volley; the BallRecycle below balances this when the target is gone
  // at the end of the drop.
  Level().ballHub->AddTotalBall(1);
  Tween::MoveY(GetNode(), weakest->Position().y, kDropSeconds)
      .Ease(Ease::Linear)
      .OnComplete([&ball, target = ThisLife(*weakest)] {
        if (target && !target->Died()) return ball.SetDamage(target->GetNode());
        ball.SetPoolObject();
        Level().ballHub->BallRecycle();
      });
}

void SplitBall::Split(std::initializer_list<float> turnsInDegrees) {
  Ball& ball = *GetNode().Get<Ball>();
  for (float turn : turnsInDegrees) {
    ball.Launch(BallTemplate(BallType::B_8_1), turn).Skill().GiveLevel(level);
  }
  ball.Poolling();
}

}  // namespace vantor

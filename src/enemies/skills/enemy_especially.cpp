/*
 * Switches an enemy between its normal form and a hidden or stone one, which turns away most
 * balls. Each Shift reverses the last, apart from the exceptions for frost and the exit. The new
 * state counts at once, while the node's layer follows half a second later; the way back to normal
 * changes both together.
 */
#include "enemies/skills/enemy_especially.h"

#include "board/balls/ball.h"
#include "board/geometry.h"
#include "enemies/enemy.h"
#include "enemies/looks/enemy_animation.h"
#include "platform/log.h"

namespace vantor {
namespace {

constexpr float kShiftSeconds = 0.5f;

}  // namespace

EnemyEspecially::EnemyEspecially(Enemy& enemy, Form form) : enemy(enemy), form(form) {}

bool EnemyEspecially::IgnoreDamage(const Ball& ball) const {
  // A ball gets through a shifted form only if it pierces and also has NonIgnoreDamage.
  return shifted && !(ball.IsPierce() && ball.NonIgnoreDamage());
}

void EnemyEspecially::Shift() {
  const bool frozenGhost =
      form == Form::Invisible && !enemy->IsBoss() && enemy->DebuffControl().IsFrozen();
  // A frozen ghost unit keeps the form it is in, whether hidden or not; the boss is not held back.
  if (frozenGhost) return;
  // The colossus needs its fists once it stands before the hero.
  const bool colossus = form == Form::Stone && enemy->IsBoss();
  if (shifted || (colossus && enemy->AtExit())) return SetNormal();

  if (colossus) Log::Warning("TurnToStone: {}", shifted);
  // Set before the delay, so IgnoreDamage already applies while the clip of the change is playing.
  shifted = true;
  tShift = After(kShiftSeconds, [this] {
    GetNode().SetLayer(IsHidden() ? Layers::kIgnoreDamage : Layers::kInviroment);
    if (IsHidden() && enemy->Control().IsAtRest()) enemy->Animation().Loop(EnemyClip::kHiddenIdle);
  });
}

void EnemyEspecially::HitEvent() {
  if (form != Form::Stone) return;
  if (!enemy->IsBoss()) {
    Log::Warning("Hit/Completed: {}", shifted);
    if (shifted) Log::Warning("HitCompleted: {}", shifted);
  }
  // Under ice the clip would stand at its first frame, which shows flesh.
  if (shifted && !enemy->DebuffControl().IsFrozen()) enemy->Animation().Play(EnemyClip::kStone);
}

void EnemyEspecially::HoldPose() {
  EnemyAnimation& animation = enemy->Animation();
  // The hidden idle has to wait until the change is over; before that, the clip of hiding is kept
  // running. Stone has no idle of its own and stays on its one clip, which is not restarted.
  if (IsHidden() && !tShift.IsActive()) return animation.Loop(EnemyClip::kHiddenIdle);
  const std::string_view change = IsHidden() ? EnemyClip::kHide : EnemyClip::kStone;
  if (animation.Clip() != change) animation.Play(change);
}

void EnemyEspecially::SetNormal() {
  shifted = false;
  // A change still pending would otherwise move the node off the enemy layer after the return to
  // normal.
  tShift.Kill();
  GetNode().SetLayer(Layers::kEnemy);
}

}  // namespace vantor

/*
 * Balls that break into pieces on a hit or at a wall. B8Skill and B14Skill launch their pieces
 * from the flying ball, clear `whole`, which MiniClone reports, and then call Poolling on the ball
 * that split. Their one-time flags are reset in OnEnable, so each flight starts afresh.
 */
#include "board/skills/splitting_skills.h"

#include "board/balls/ball.h"
#include "board/balls/ball_hub.h"
#include "board/balls/ball_templates.h"
#include "board/run_rules.h"
#include "data/data_dynamic.h"
#include "engine/math/random.h"
#include "platform/log.h"

namespace vantor {
namespace {

constexpr float kDrillSpreadDegrees = 10;
constexpr float kSplitSpreadDegrees = 30;

}  // namespace

void B8Skill::OnEnable() {
  percentDebuffPierce = 0;
  // Known before the first hit, or the drill would pass a hidden enemy that it meets first.
  level = OwnedLevel();
  hasHit = false;
  whole = true;
}

void B8Skill::ActiveSkill(Enemy& enemy) {
  BallSkill::ActiveSkill(enemy);
  // The flag is set on the first hit even without the powerup, so a powerup gained later in the
  // flight multiplies nothing.
  if (!std::exchange(hasHit, true) && Powers().P52Active) MultiplyDamage(4);
}

void B8Skill::ActivePowerupSkill() {
  Log::Info("GetColliderWall");
  if (!Powers().P56Active) return;
  ball->Launch(BallTemplate(BallType::B_8_1), kDrillSpreadDegrees);
  ball->Launch(BallTemplate(BallType::B_8_1), -kDrillSpreadDegrees);
  whole = false;
  ball->Poolling();
}

void B14Skill::OnEnable() {
  percentChangerBall = 0;
  whole = true;
}

void B14Skill::ActiveSkill(Enemy& enemy) {
  BallSkill::ActiveSkill(enemy);
  if (HasPassive(8)) {
    Ball& extra = ball->Launch(MiniBallTemplate(), kSplitSpreadDegrees);
    // MiniBall's OnEnable clears this flag, so it is set on the ball that Launch has returned.
    extra.GetNode().Get<MiniBall>()->SetCanSplit(HasPassive(12));
  }
  ball->Launch(ChangerBall(), kSplitSpreadDegrees);
  ball->Launch(ChangerBall(), -kSplitSpreadDegrees);
  whole = false;
  ball->Poolling();
}

const Template& B14Skill::ChangerBall() const {
  if (!Roll(percentChangerBall)) return MiniBallTemplate();
  const BallSet& equipped = DataDynamic::BallData().BallEquip();
  std::vector<BallType> others(equipped.begin(), equipped.end());
  // Taking out the splitter's own kind keeps a swapped piece from splitting again as another B_14.
  std::erase(others, BallType::B_14);
  return others.empty() ? MiniBallTemplate() : BallTemplate(Random::Rules().Pick(others));
}

void BallSplit::SplitBall() {
  if (!std::exchange(canSplit, true)) Level().ballHub->AddTotalBall(2);
}

void MiniBall::ActiveSkill(Enemy& enemy) {
  BallSkill::ActiveSkill(enemy);
  // Disarming before the launches makes this happen once. The parent is not pooled here.
  if (!std::exchange(canSplit, false)) return;
  for (float turn : {kSplitSpreadDegrees, -kSplitSpreadDegrees, kSplitSpreadDegrees / 2}) {
    ball->Launch(MiniBallTemplate(), turn);
  }
}

}  // namespace vantor

#include "board/skills/splitting_skills.h"

namespace vantor {
namespace {

constexpr float kDrillSpreadDegrees = 10;
constexpr float kSplitSpreadDegrees = 30;

}  // namespace

void B8Skill::OnEnable() {
  percentDebuffPierce = 0;
  hasHit = allDamage = false;
  whole = true;
}

void B8Skill::ActiveSkill(Enemy& enemy) {
  BallSkill::ActiveSkill(enemy);
  if (!std::exchange(hasHit, true) && Switches().P52Active) MultiplyDamage(4);
}

void B8Skill::ActivePowerupSkill() {
  if (!Switches().P56Active) return;
  Launch(BallTemplate(BallType::B_8_1), kDrillSpreadDegrees);
  Launch(BallTemplate(BallType::B_8_1), -kDrillSpreadDegrees);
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
    Ball& extra = Launch(MiniBallTemplate(), kSplitSpreadDegrees);
    extra.GetNode().Get<MiniBall>()->SetCanSplit(HasPassive(12));
  }
  Launch(ChangerBall(), kSplitSpreadDegrees);
  Launch(ChangerBall(), -kSplitSpreadDegrees);
  whole = false;
  ball->Poolling();
}

const Template& B14Skill::ChangerBall() const {
  if (!Roll(percentChangerBall)) return MiniBallTemplate();
  const BallSet& equipped = DataDynamic::BallData().BallEquip();
  std::vector<BallType> others(equipped.begin(), equipped.end());
  std::erase(others, BallType::B_14);
  return others.empty() ? MiniBallTemplate() : BallTemplate(Random::Rules().Pick(others));
}

void MiniBall::ActiveSkill(Enemy& enemy) {
  BallSkill::ActiveSkill(enemy);
  if (!std::exchange(canSplit, false)) return;
  for (float turn : {kSplitSpreadDegrees, -kSplitSpreadDegrees, kSplitSpreadDegrees / 2}) {
    Launch(MiniBallTemplate(), turn);
  }
}

}  // namespace vantor

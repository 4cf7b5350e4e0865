/*
 * Works out what one hit of a ball deals. `Hit` records the enemy, its cell and the side, then
 * runs the virtual `ActiveSkill`, which builds `damage` in steps: level, passives, hero's bonus.
 * Kinds override the steps or add work round them, and all share the same `level`, `damageBase`
 * and `damage` fields, so the order of the steps matters.
 */
#include "board/skills/ball_skill.h"

#include <cmath>

#include "battle/developer_switches.h"
#include "board/balls/ball.h"
#include "board/cells/gird_note.h"
#include "board/damage/damage_factory.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/saturate.h"
#include "data/tables/ball_default.h"
#include "enemies/enemy.h"
#include "engine/math/random.h"
#include "platform/log.h"

namespace vantor {

void BallSkill::OnCreate() { ball = GetNode().Get<Ball>(); }

void BallSkill::Hit(Enemy& enemy, DamageDir side) {
  target = ThisLife(enemy);
  // Recorded before the effects run, since these may move or kill the enemy while later steps
  // still need its cell.
  targetCell = enemy.girdNote;
  damageDir = side;
  ActiveSkill(enemy);
}

void BallSkill::ActiveSkill(Enemy& enemy) {
  // Has to come first: it overwrites `damage`, and sets the `level` that `HasPassive` compares.
  CalculateDamage(enemy);
  if (HasPassive(4)) PassiveLevel4(enemy);
  if (HasPassive(8)) PassiveLevel8(enemy);
  if (HasPassive(12)) PassiveLevel12(enemy);
  // The bonus is reckoned from `damageBase` and added last, so the passives do not multiply it.
  DamageBonusCalculate();
}

int BallSkill::OwnedLevel() const { return DataDynamic::BallData().GetLevel(ball->type); }

int BallSkill::BaseDamage(Enemy& /*enemy*/) const {
  return DataConstants::BallData().GetBaseDamage(ball->type);
}

void BallSkill::CalculateDamage(Enemy& enemy) {
  level = LevelNow();
  damageBase = BaseDamage(enemy);
  // Level 1 is the plain base, so the bonus counts the levels above it.
  damage = SaturatingAdd(damageBase, DamageFactory::LevelBonus(damageBase, level - 1));
}

bool BallSkill::HasPassive(int passiveLevel) const {
  const DeveloperSwitches& game = Switches();
  // With `HackPassive` on, the ball's level no longer matters and each passive follows its own
  // switch.
  if (!game.HackPassive) return level >= passiveLevel;
  if (passiveLevel == 4) return game.HackPassive1;
  return passiveLevel == 8 ? game.HackPassive2 : game.HackPassive3;
}

void BallSkill::DamageBonusCalculate() {
  damage = SaturatingAdd(damage, DamageFactory::PowerupDamageCaculater(damageBase));
}

void BallSkill::MultiplyDamage(int factor) { damage = DamageFactory::Times(damage, factor); }

void BallSkill::RaiseDamage(int percent) {
  damage = SaturatingAdd(damage, DamageFactory::Percent(damage, percent));
}

void BallSkill::AddRoundedShare(int amount, int percent) {
  // The product is taken in 64 bits so that it cannot overflow. A share of 10% of 25 is 2.5 and
  // adds 2; of 35 it is 3.5 and adds 4.
  const double share = static_cast<double>(std::int64_t{percent} * amount) / 100;
  damage = Saturate(damage + std::llrint(share));
}

int BallSkill::GetXFirsDamage() const {
  return DataConstants::BallData().GetBall(ball->type).XFirstDamage;
}

BallType BallSkill::SetDefaultType() const { return ball->type; }

void BallSkill::LogDamage() {
  // If the last enemy is gone, the figures of the earlier hit are logged as they stand.
  if (target) ActiveSkill(*target);
  Log::Warning("Ball Type: {}", NameOf(ball->type));
  Log::Warning("Ball Level: {}", level);
  Log::Warning("Ball DamageBase: {}", damageBase);
  Log::Warning("Ball damageUpGrade: {}", DamageFactory::LevelBonus(damageBase, level - 1));
  Log::Warning("Ball Damage: {}", damage);
}

// The cast drops any fraction, so 12.5 rolls as 12.
bool BallSkill::Roll(float percent) { return Random::Rules().Chance(static_cast<int>(percent)); }

}  // namespace vantor

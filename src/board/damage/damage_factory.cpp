/*
 * Derives damage amounts from the hero's model, the run's powers and the ball tables, with sums
 * that saturate instead of wrapping round.
 */
#include "board/damage/damage_factory.h"

#include <algorithm>

#include "board/run_rules.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/ball_default.h"

namespace vantor {

int DamageFactory::GetDamage(DamageType type) { return HeroModel().GetDamage(type); }

int DamageFactory::GetDamage(BallType /*type*/) { return GetDamage(DamageType::Physic); }

int DamageFactory::FistDamage(BallType type) {
  const int damage = GetDamage(type);
  return SaturatingAdd(damage, Powers().GetPercentDamageFist(damage));
}

int DamageFactory::LastDamage(BallType type) {
  const int damage = GetDamage(type);
  return SaturatingAdd(damage, Powers().GePercentDamageLast(damage));
}

int DamageFactory::GetBallDamage(BallType type) {
  const int base = DataConstants::BallData().GetBaseDamage(type);
  // With a base of 7 at level 3 the bonus is 4.2, cut to 4, so the result is 11.
  return SaturatingAdd(base, LevelBonus(base, DataDynamic::BallData().GetLevel(type)));
}

int DamageFactory::PowerupDamageCaculater(int currentDamage) {
  // Returns the extra alone: 50 at 30 percent gives 15. A negative bonus counts as zero.
  return Percent(currentDamage, std::max(0, HeroModel().PercentDamageUp));
}

int DamageFactory::LevelBonus(int base, int levels) {
  constexpr float kSharePerLevel = 0.2f;
  if (levels <= 0) return 0;
  return Truncate(kSharePerLevel * static_cast<float>(base) * static_cast<float>(levels));
}

int DamageFactory::Truncate(float amount) {
  // Casting a float too large for the integer is undefined, so it is clamped first. The bound
  // still lies outside int, which leaves `Saturate` to pin the result.
  constexpr float kBeyondInt = 4e9f;
  return Saturate(static_cast<std::int64_t>(std::clamp(amount, -kBeyondInt, kBeyondInt)));
}

}  // namespace vantor

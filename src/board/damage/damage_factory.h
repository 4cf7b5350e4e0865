#pragma once

#include <cstdint>

#include "data/kinds/ball_type.h"
#include "data/kinds/damage_type.h"
#include "data/saturate.h"

namespace vantor {

/// The damage formulas that balls, powerups, effects and debuffs share. All of them truncate.
struct DamageFactory {
  /// The hero's damage.
  static int GetDamage(DamageType type);
  /// The hero's physical damage, whatever the kind.
  static int GetDamage(BallType type);
  /// The same with the run's bonus for a first or a last hit.
  static int FistDamage(BallType type);
  static int LastDamage(BallType type);
  /// The extra hit of a critical strike.
  static int CritDamage(int damage) { return damage / 2; }
  /// What effects of a kind deal: its base, and a fifth more for every level, the first included.
  static int GetBallDamage(BallType type);
  /// What the hero's damage bonus adds to an amount.
  static int PowerupDamageCaculater(int currentDamage);

  /// A fifth of the base for each of so many levels.
  static int LevelBonus(int base, int levels);
  static constexpr int Percent(int amount, int percent) {
    return Saturate(std::int64_t{amount} * percent / 100);
  }
  static constexpr int Times(int amount, int factor) {
    return Saturate(std::int64_t{amount} * factor);
  }
  static int Truncate(float amount);
};

}  // namespace vantor

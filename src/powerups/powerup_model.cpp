/*
 * Works out the numbers that depend on the run's powerups.
 */
#include "powerups/powerup_model.h"

#include "board/damage/damage_factory.h"

namespace vantor {
namespace {

constexpr int kComboDiscountPercent = 20;

}  // namespace

int PowerupModel::GetCombo(int comboDefault) const {
  // With the switch on, a combo of 10 becomes 8.
  return comboDefault -
         (p3Active ? DamageFactory::Percent(comboDefault, kComboDiscountPercent) : 0);
}

int PowerupModel::GetPercentDamageFist(int damage) const {
  // This is the gain alone: 50 damage at 20 percent gives 10, not 60.
  return DamageFactory::Percent(damage, data.PercentDamageFist);
}

int PowerupModel::GePercentDamageLast(int damage) const {
  return DamageFactory::Percent(damage, data.PercentDamageLast);
}

}  // namespace vantor

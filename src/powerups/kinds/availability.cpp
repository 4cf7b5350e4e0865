/*
 * Builds the yes-or-no tests for offering a powerup. Each test reads the collection, the equipped
 * balls or the held powerups when it is called, so its answer can change during a run.
 */
#include "powerups/kinds/availability.h"

#include <algorithm>
#include <span>

#include "battle/level_manager.h"
#include "data/data_dynamic.h"
#include "data/records/ball_data.h"

namespace vantor {
namespace {

using enum PowerupType;

constexpr PowerupType kGuarantees[] = {P_22, P_35, P_45, P_53, P_64, P_76};
constexpr PowerupType kMissileElements[] = {P_70, P_71, P_72, P_73};

// Leaves out the powerup's own type, so holding P_35 rules out P_22 but not P_35 itself.
bool HoldsRival(std::span<const PowerupType> rivals, PowerupType own) {
  return std::ranges::any_of(
      rivals, [own](PowerupType rival) { return rival != own && Level().ContainsPowerup(rival); });
}

}  // namespace

Availability Owning(std::vector<BallType> kinds, int level) {
  return [=] {
    // One kind at the level is enough, and an empty list gives false.
    return std::ranges::any_of(
        kinds, [level](BallType kind) { return DataDynamic::BallData().GetLevel(kind) >= level; });
  };
}

Availability Equipping(std::vector<BallType> kinds, int level) {
  return [=] {
    return std::ranges::any_of(kinds, [level](BallType kind) {
      return DataDynamic::BallData().CheckComboContainBall(kind, level);
    });
  };
}

Availability Holding(PowerupType type) {
  return [type] { return Level().ContainsPowerup(type); };
}

Availability NotHolding(PowerupType type) { return std::not_fn(Holding(type)); }

Availability SoleGuarantee(PowerupType own) {
  return [own] { return !HoldsRival(kGuarantees, own); };
}

Availability SoleMissileElement(PowerupType own, std::vector<BallType> kinds) {
  // The equipment test is built once and kept; both halves are still evaluated at each call.
  return [own, equipped = Equipping(std::move(kinds))] {
    return equipped() && !HoldsRival(kMissileElements, own);
  };
}

}  // namespace vantor

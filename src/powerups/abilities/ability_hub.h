#pragma once

#include "data/tables/ability_default.h"
#include "engine/scene/behaviour.h"

namespace vantor {

/// Holds what the ability tree gives this run, and decides how a fresh run opens: with the lucky
/// wheel, with a powerup pick, or straight with its first wave.
class AbilityHub final : public Behaviour {
 public:
  AbilityParameter abilityParameter;

  /// Sums the bought abilities afresh; the hero's set-up reads the result.
  void ApplyData();
  /// Opens a fresh run, once the hero has entered.
  void CheckLuckySpin();
  /// Starts the first wave, by way of the opening pick if one is owed.
  void CheckPowerup();
  /// Whether the opening pick is still to come.
  bool HasPowerup() const;
};

AbilityHub& BuildAbilityHub(Node& parent);

}  // namespace vantor

#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

class DamageColor;

/// Shows a floating number for every hit and heal that it hears of on the bus.
class DamageHub final : public Behaviour {
 public:
  /// Makes the numbers of a battle ahead of time.
  void Reig();
  /// Removes the numbers that are showing.
  void Pool();

  void OnCreate() override;

 private:
  DamageColor& TakeNumber();
};

DamageHub& BuildDamageHub(Node& parent);

}  // namespace vantor

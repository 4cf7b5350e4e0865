#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

/// Gives the hero the ability tree's heals each time the powerup pick closes.
class PowerupEventClose final : public Behaviour {
 public:
  /// Shows the glow of a pick on the hero.
  static void EventGetItem();
  /// Forgets a heal that was showing when the last battle ended.
  void Pooling() { healLock.Kill(); }

  void OnCreate() override;

 private:
  void HealHp();

  /// While it runs, another heal shows no effect.
  Tween healLock;
};

}  // namespace vantor

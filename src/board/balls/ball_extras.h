#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

// Behaviours that can be added to any ball's node. None of the present kinds carries one.

/// Splashes half of the account's damage on the cell that a struck enemy would walk to next.
class BallDamageEvent final : public Behaviour {
 public:
  void OnCreate() override;
};

/// Drops its ball to the height of the weakest enemy, and hits that enemy.
class BallFire final : public Behaviour {
 public:
  void FollowEnemy();

  void OnDisable() override { onMove = false; }

 private:
  bool onMove = false;
};

/// Breaks its ball into a fan of drill clones, which hit at a level of their own.
class SplitBall final : public Behaviour {
 public:
  /// The level that the pieces hit at.
  int level = 1;

  void Split2Ball() { Split({10, -10}); }
  void Split3Ball() { Split({10, -10, 0}); }

 private:
  void Split(std::initializer_list<float> turnsInDegrees);
};

}  // namespace vantor

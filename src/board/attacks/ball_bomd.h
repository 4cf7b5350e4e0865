#pragma once

#include "board/damage/damage_ball.h"
#include "board/idestroy.h"
#include "engine/scene/behaviour.h"

namespace vantor {

class Enemy;
class GirdNote;

/// A bomb that drops on an enemy and blasts the four by four cells round the one it stood on.
class BallBomd final : public Behaviour, public IDestroy {
 public:
  /// Takes a bomb from the pool, under the effect hub.
  static BallBomd& Spawn();

  void StartAnim(Enemy* target, int damage, bool debuffBurn);
  /// Gives every living enemy of the block its own copy of the hit, placed on that enemy.
  static void DealDamage(const GirdNote& centre, const DamageBall& hit);
  /// Shows the explosion.
  static void ShowBlast(Vec2 position);
  void SetPoolObject() override;
};

}  // namespace vantor

#pragma once

#include <functional>

#include "board/damage/damage_ball.h"
#include "board/idestroy.h"
#include "engine/scene/behaviour.h"

namespace vantor {

class Ball;
class Enemy;
class GirdNote;
class Sprite;

/// A missile, which curves its way to one enemy.
class Rocket final : public Behaviour, public IDestroy {
 public:
  /// Hears the target's cell, if it still has one, just before the missile strikes.
  using Arrival = std::function<void(GirdNote*)>;

  /// Takes a missile from the pool, dressed for the run's powerups and ready to `Attack`.
  static Rocket& Spawn(Node& parent, Vec2 position);

  Rocket(Ball& ball, Sprite& picture);

  /// Without a target it picks the weakest enemy; `isX3` shows the larger blast.
  void Attack(Vec2 start, float damage, Arrival onArrived = {}, bool isX3 = false,
              Enemy* target = nullptr);
  /// Keeps it from sending a follow-up missile.
  void SetIgnoreSplit(bool on) { ignoreSplit = on; }
  void SetPoolObject() override;

  void OnEnable() override;

 private:
  void UpdateUIRocket();
  void Strike(Enemy& target, float damage);
  static void SetDebuffMissileInPowerup(DamageBall& hit);

  /// To enemies that ignore balls, a missile is one.
  Ref<Ball> ball;
  Ref<Sprite> spRocket;
  bool onMove = false;
  bool ignoreSplit = false;
};

}  // namespace vantor

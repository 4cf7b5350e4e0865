#pragma once

#include <string_view>

#include "board/damage/damage_ball.h"
#include "powerups/effects/vfx_base.h"

namespace vantor {

class Enemy;
class GirdNote;

/// How something falls, and what it looks like.
struct Fall {
  std::string_view falling;
  std::string_view impact;
  float seconds = 0.35f;
  Ease ease = Ease::Linear;
  /// The height in the world that it starts from; 0 for a fixed way above its target.
  float fromY = 0;
  float impactSeconds = 1;
};

/// Something that drops from the sky. It lands where its target stood at the start, and a target
/// that has died meanwhile takes no hit. Without a living target it ends at once.
class FallingStrike : public VfxBase {
 public:
  FallingStrike(Node& node, const Fall& fall);

  void OnEnable() override;

 protected:
  void DropOn(Enemy* target, DamageBall hit);
  /// Calls `land` when it arrives.
  Routine Drop(Vec2 point, std::function<void()> land);

 private:
  Fall fall;
  Ref<Node> falling;
  Ref<Node> impact;
};

/// A falling ball: `Vfx::FireOrb`, `HeadShotBall`, `BlackHoldBall` and `GambleBall`.
class OrbStrike final : public FallingStrike {
 public:
  OrbStrike(Node& node, const Fall& fall, DamageType element, BallType kind)
      : FallingStrike(node, fall), element(element), kind(kind) {}

  void StartAnim(Enemy* target, int damage, bool debuffBurn);

 private:
  DamageType element;
  BallType kind;
};

/// `Vfx::Skull`: a headshot.
class Skull final : public FallingStrike {
 public:
  using FallingStrike::FallingStrike;
  void StartAnim(Enemy* target);
};

/// `Vfx::IceCombo`: a spike of ice.
class IceBall final : public FallingStrike {
 public:
  using FallingStrike::FallingStrike;
  void StartAnim(Enemy* target, int damage);
};

/// `Vfx::IcePowerup`: an icicle that delivers the caller's own hit.
class IcePowerup final : public FallingStrike {
 public:
  using FallingStrike::FallingStrike;
  void StartAnim(Enemy* target, const DamageBall& hit) { DropOn(target, hit); }
};

/// `Vfx::Meteorite`: it hits whoever stands on a cell, and leaves lava on an empty one.
class Meteorite final : public FallingStrike {
 public:
  using FallingStrike::FallingStrike;
  void StartAnim(GirdNote* cell, int damage);
};

}  // namespace vantor

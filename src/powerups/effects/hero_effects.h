#pragma once

#include "data/kinds/ball_type.h"
#include "powerups/effects/vfx_base.h"

namespace vantor {

class Sprite;

/// `Vfx::FxAddBall`: a ball and its "+1", rising over the hero.
class VfxAddBall final : public VfxBase {
 public:
  explicit VfxAddBall(Node& node);
  void ChangerBall(BallType type, int quantity);

 private:
  Ref<Sprite> ball;
  Ref<Sprite> amount;
};

/// A flourish that is placed by the hero's position and lasts two seconds.
class HeroFlourish : public VfxBase {
 public:
  void StartAnim(Vec2 heroPosition);

 protected:
  explicit HeroFlourish(float rise) : rise(rise) {}

 private:
  float rise;
};

/// `Vfx::ExpLevelUp`: the ring of a new run level.
class FxLevelUp final : public HeroFlourish {
 public:
  FxLevelUp() : HeroFlourish(0.1f) {}
};

/// `Vfx::GetItem`: the glow of a pick, at the hero's feet.
class GetItem final : public HeroFlourish {
 public:
  GetItem() : HeroFlourish(-0.85f) {}
};

/// `Vfx::CircleDebuff`: the aura of the full and low HP powerups.
class CicleDebuff final : public VfxBase {
 public:
  /// Shows it at the hero's feet, where it stays.
  void StartAnim(Node& hero);
};

}  // namespace vantor

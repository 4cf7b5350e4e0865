#pragma once

#include "board/idestroy.h"
#include "foundations/pools/pooled_object.h"

namespace vantor {

class Particles;

/// The order of drawing among the things of the board.
struct VfxOrder {
  /// On the ground, under whoever stands there.
  static constexpr int kGround = -10;
  static constexpr int kBehindHero = 299;
  static constexpr int kHero = 300;
  static constexpr int kEffects = 700;
};

/// A pooled effect. The next wave waits for the effects, so each times its end with a routine,
/// which neither a pause nor a kill of all tweens can stop.
class VfxBase : public PooledObject, public IDestroy {
 public:
  void SetPoolObject() override { ReturnToPool(); }
  /// One that is switched off with the enemy or hero it sits on must not come back with them.
  void OnDisable() override;

 protected:
  Routine ReturnAfter(float seconds);
};

/// An effect that lasts as long as its particles, which it looks at only when they are due to end
/// or it comes back.
class AutoDespawnVfx final : public VfxBase {
 public:
  explicit AutoDespawnVfx(Particles& particle);

  void Update() override;

 private:
  /// On its own node, where it lives as long as this.
  Particles& particle;
};

/// One stage of an effect, which plays each time that its node is switched on.
Node& AddHiddenParticles(Node& parent, std::string_view effect);

}  // namespace vantor

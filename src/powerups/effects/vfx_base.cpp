#include "powerups/effects/vfx_base.h"

#include "engine/particles/particles.h"
#include "engine/time.h"

namespace vantor {

void VfxBase::OnDisable() {
  Node& effect = GetNode();
  if (effect.IsActiveSelf() && !effect.IsDestroyed()) effect.Destroy();
}

Routine VfxBase::ReturnAfter(float seconds) {
  co_await Seconds(seconds);
  ReturnToPool();
}

AutoDespawnVfx::AutoDespawnVfx(Particles& particle) : particle(particle) {}

void AutoDespawnVfx::Update() {
  if (!particle.IsAlive()) return ReturnToPool();
  // Its particles have run up to the last frame, as they move on later in this one, and their sum
  // of frame times may stray a little from the engine's: it wakes a little early and looks again,
  // so never late.
  constexpr double kSlackSeconds = 1e-3;
  PassOverUntil(Time::Now() - Time::Delta() + particle.SecondsLeft() - kSlackSeconds);
}

Node& AddHiddenParticles(Node& parent, std::string_view effect) {
  Node& part = parent.AddChild(std::string(effect));
  part.SetActive(false);
  part.Add<Particles>(effect, VfxOrder::kEffects);
  return part;
}

}  // namespace vantor

#include "powerups/effects/vfx_base.h"

#include "engine/particles/particles.h"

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
  if (!particle->IsAlive()) ReturnToPool();
}

Node& AddHiddenParticles(Node& parent, std::string_view effect) {
  Node& part = parent.AddChild(std::string(effect));
  part.SetActive(false);
  part.Add<Particles>(effect, VfxOrder::kEffects);
  return part;
}

}  // namespace vantor

#include "engine/physics/collider.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace vantor {

void Collider::OnEnable() { Engine::Service<Physics>().Add(*this); }

void Collider::OnDisable() { Engine::Service<Physics>().Remove(*this); }

void Trigger::Restart() {
  touching.clear();
  // One that is not enabled starts afresh anyway, once it is.
  if (IsLive()) Engine::Service<Physics>().Restart(*this);
}

void Trigger::OnEnable() {
  touching.clear();
  Engine::Service<Physics>().Add(*this);
}

void Trigger::OnDisable() { Engine::Service<Physics>().Remove(*this); }

}  // namespace vantor

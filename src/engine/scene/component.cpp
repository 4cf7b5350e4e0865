#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace vantor {

void Component::SetEnabled(bool on) {
  enabled = on;
  if (node) Reconcile();
}

void Component::Remove() {
  if (removed) return;
  removed = true;
  Scene::Current().doomedComponents.emplace_back(this);
  Reconcile();
}

void Component::Mirror(std::uint64_t sortKey, bool shows) const {
  if (node) node->MirrorLooks(*this, sortKey, shows);
}

void Component::Create() {
  if (created || removed || !node->IsActive()) return;
  created = true;
  OnCreate();
}

void Component::Reconcile() {
  const bool shouldLive = created && enabled && !removed && node->IsActive();
  if (shouldLive == live) return;
  live = shouldLive;
  if (role == DrawRole::Drawable) node->MirrorLiveness(*this, live);
  if (live) {
    asleepUntil = 0;
    Scene::Current().Enlist(*this);
    OnEnable();
  } else {
    Scene::Current().NoteLeaving(*this);
    OnDisable();
  }
}

}  // namespace vantor

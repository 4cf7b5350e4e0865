/*
 * Keeps a component's liveness in step with its flags and its node's activity. Changes set a flag
 * first and then call `Reconcile`, which runs a hook only when the outcome differs.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"
#include "engine/time.h"

namespace vantor {

void Component::SetEnabled(bool on) {
  enabled = on;
  // Before it is attached there is no node to ask, so only the flag is kept.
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

void Component::WakeEarly() {
  // Only one asleep now can have been passed over by a note, as a hook notes a time to come.
  if (listedHooks == 0 || !(asleepUntil > Time::Now())) return;
  Scene& scene = Scene::Current();
  for (int hook = 0; hook < kHookCount; ++hook) {
    if (listedHooks & 1 << hook) scene.sleeps[hook].woken.push_back(this);
  }
}

void Component::Create() {
  if (created || removed || !node->IsActive()) return;
  // Set before the hook, so that an activation nested inside it cannot create twice.
  created = true;
  OnCreate();
}

void Component::Reconcile() {
  const bool shouldLive = created && enabled && !removed && node->IsActive();
  if (shouldLive == live) return;
  live = shouldLive;
  if (role == DrawRole::Drawable) node->MirrorLiveness(*this, live);
  if (live) {
    // Must come before the reset, as `WakeEarly` does nothing once the time is 0.
    if (asleepUntil > 0) WakeEarly();
    asleepUntil = 0;
    Scene::Current().Enlist(*this);
    OnEnable();
  } else {
    Scene::Current().NoteLeaving(*this);
    OnDisable();
  }
}

}  // namespace vantor

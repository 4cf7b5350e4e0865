#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/guarded.h"

namespace vantor {

Scene::Scene() {
  root.active = true;
  kept = root.AddChild("Kept");
  stage = root.AddChild("Stage");
}

Scene& Scene::Current() { return Engine::Current().GetScene(); }

void Scene::Define(int index, Template layout) { layouts[index] = std::move(layout); }

void Scene::Load(int index) {
  const Template& layout = layouts.at(index);
  if (stage) stage->Destroy();
  loadedIndex = index;
  const auto build = [&](Node& node) {
    stage = node;
    layout.build(node);
  };
  Template{layout.name, build}.Instantiate(&root);
}

void Scene::Enlist(Component& component) {
  if (!component.started) awaitingStart.emplace_back(component);
  for (int hook = 0; hook < Component::kHookCount; ++hook) {
    if (component.hooks & ~component.listedHooks & 1 << hook) hooked[hook].emplace_back(component);
  }
  component.listedHooks = component.hooks;
}

void Scene::RunStarts() {
  // By index, as a start may wake more components; those start in this frame too.
  for (std::size_t i = 0; i < awaitingStart.size(); ++i) {
    Component* component = awaitingStart[i].Get();
    if (!component || !component->live || component->started) continue;
    component->started = true;
    Guarded([component] { component->Start(); });
  }
  awaitingStart.clear();
}

void Scene::RunHook(Component::Hook hook) {
  std::erase_if(hooked[hook], [hook](const Ref<Component>& component) {
    if (!component) return true;
    if (!component->live) component->listedHooks &= ~(1 << hook);
    return !component->live;
  });
  // One loop for each hook, so that each call is a plain virtual call: thousands are made a frame.
  switch (hook) {
    case Component::kUpdate:
      return CallEach<&Component::Update>(hook);
    case Component::kAnimate:
      return CallEach<&Component::Animate>(hook);
    case Component::kLateUpdate:
      return CallEach<&Component::LateUpdate>(hook);
    default:
      return CallEach<&Component::Arrange>(hook);
  }
}

template <void (Component::*call)()>
void Scene::CallEach(Component::Hook hook) {
  const auto& list = hooked[hook];
  // Looks must be right in an object's very first frame; its rules wait for its start.
  const bool needsStart = hook == Component::kUpdate || hook == Component::kLateUpdate;
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component& component = *list[i];
    if (!component.live || (needsStart && !component.started)) continue;
    Guarded([&] { (component.*call)(); });
  }
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
  for (Component* component : root.GetAllInChildren<Component>()) {
    if (component->created && component->node->active) Guarded([&] { call(*component); });
  }
}

void Scene::FinishFrame() {
  if (pendingLoad) stage->Destroy();
  Bury();
  if (pendingLoad) Load(*std::exchange(pendingLoad, std::nullopt));
}

void Scene::Bury() {
  const auto lastRites = [](Component& component) {
    if (std::exchange(component.created, false)) Guarded([&] { component.OnDestroy(); });
  };
  while (!doomedNodes.empty() || !doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (!component) continue;
      lastRites(*component);
      component->node->Drop(*component);
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
      if (!node) continue;
      for (Component* component : node->GetAllInChildren<Component>()) lastRites(*component);
      node->Detach();
    }
  }
}

void Scene::Clear() {
  // The stage goes first, as its objects may still speak to the kept ones on their way out.
  for (const Ref<Node>& part : {stage, kept}) {
    if (!part) continue;
    for (const Ref<Node>& child : part->Children()) Guarded([&] { child->Destroy(); });
    Bury();
  }
  root.children.clear();
}

}  // namespace vantor

#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/engine.h"
#include "engine/guarded.h"
#include "engine/math/address_filter.h"
#include "engine/prefetch.h"
#include "engine/time.h"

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
    if (component.hooks & ~component.listedHooks & 1 << hook) {
      hooked[hook].push_back(&component);
      sleeps[hook].until.push_back(0);
    }
  }
  component.listedHooks = component.hooks;
}

void Scene::NoteLeaving(Component& component) {
  for (int hook = 0; hook < Component::kHookCount; ++hook) {
    if (component.listedHooks & 1 << hook) leaving[hook].push_back(&component);
  }
}

namespace {

/// Removes the listed ones, keeping the order of the rest, and what lies beside each in `beside`
/// if given; `listed` is sorted. Where each listed one is on the list once, the search stops at the
/// last of them: those that leave are mostly the oldest, at the front.
void EraseListed(std::vector<Component*>& list, const std::vector<Component*>& listed,
                 bool eachOnce, std::vector<float>* beside = nullptr) {
  if (listed.empty()) return;
  // Enough bits that a frame's few leavers rarely share one with a stayer.
  AddressFilter<Component, 10> filter;
  for (const Component* component : listed) filter.Add(component);
  std::size_t unfound = eachOnce ? listed.size() : list.size();
  std::size_t kept = 0;
  std::size_t next = 0;
  for (; next < list.size() && unfound > 0; ++next) {
    if (filter.MayHold(list[next]) && std::ranges::binary_search(listed, list[next])) {
      --unfound;
    } else {
      if (beside) (*beside)[kept] = (*beside)[next];
      list[kept++] = list[next];
    }
  }
  list.erase(std::move(list.begin() + static_cast<std::ptrdiff_t>(next), list.end(),
                       list.begin() + static_cast<std::ptrdiff_t>(kept)),
             list.end());
  if (beside) {
    beside->erase(std::move(beside->begin() + static_cast<std::ptrdiff_t>(next), beside->end(),
                            beside->begin() + static_cast<std::ptrdiff_t>(kept)),
                  beside->end());
  }
}

}  // namespace

void Scene::GatherFreed(const Node& node, std::vector<Component*>& freed) {
  // Removed ones too: one removed as its node waits to go is freed with the node.
  for (const auto& component : node.components) freed.push_back(component.get());
  for (const auto& child : node.children) {
    if (child) GatherFreed(*child.Get(), freed);
  }
}

void Scene::Forget(std::vector<Component*> freed) {
  // Only a listed one is on a list: one that has left is on its hooks' lists until their next run.
  std::erase_if(freed, [](const Component* component) { return component->listedHooks == 0; });
  if (freed.empty()) return;
  std::ranges::sort(freed);
  std::vector<Component*> listed;
  for (int hook = 0; hook < Component::kHookCount; ++hook) {
    listed.clear();
    std::ranges::copy_if(freed, std::back_inserter(listed), [hook](const Component* component) {
      return (component->listedHooks & 1 << hook) != 0;
    });
    EraseListed(hooked[hook], listed, true, &sleeps[hook].until);
    EraseListed(leaving[hook], listed, false);
  }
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
  // Only those that have left since the last run are looked at, so that the others' memory is
  // touched once, by the call itself.
  if (!leaving[hook].empty()) {
    std::vector<Component*>& gone = leaving[hook];
    std::erase_if(gone, [hook](Component* component) {
      // One that is live again keeps its place.
      if (component->live || !(component->listedHooks & 1 << hook)) return true;
      component->listedHooks &= ~(1 << hook);
      return false;
    });
    std::ranges::sort(gone);
    EraseListed(hooked[hook], gone, true, &sleeps[hook].until);
    gone.clear();
  }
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

namespace {

/// How many components ahead of the one being called a hook asks for from memory. The lists are
/// thousands long in a busy battle, and each component lies apart from the one before it.
constexpr std::size_t kFetchAhead = 6;
/// Enough of a component, from its start, for its hook to find what it reads first.
constexpr std::size_t kFetchedBytes = 128;

/// A time no later than `time`, and as near as a float comes.
float NoLaterThan(double time) {
  const auto near =
      static_cast<float>(std::clamp(time, double{std::numeric_limits<float>::lowest()},
                                    double{std::numeric_limits<float>::max()}));
  return near > time ? std::nextafter(near, std::numeric_limits<float>::lowest()) : near;
}

}  // namespace

template <void (Component::*call)()>
void Scene::CallEach(Component::Hook hook) {
  const auto& list = hooked[hook];
  // Looks must be right in an object's very first frame; its rules wait for its start.
  const bool needsStart = hook == Component::kUpdate || hook == Component::kLateUpdate;
  const double now = Time::Now();
  // Beside each one, the time until which it was last seen to sleep. It may since have been told
  // a later time; one told a sooner time, or brought back, is read again.
  Sleeps& noted = sleeps[hook];
  std::vector<float>& until = noted.until;
  if (now < noted.now) std::ranges::fill(until, 0.f);
  noted.now = now;
  std::vector<Component*>& rereads = noted.rereads;
  rereads.swap(noted.woken);
  std::ranges::sort(rereads);
  AddressFilter<Component, 10> reread;
  for (const Component* component : rereads) reread.Add(component);
  // Those woken during the run are read again until its end, and their notes at the next run.
  const auto trusted = [&](const Component* component) {
    return noted.woken.empty() &&
           !(reread.MayHold(component) && std::ranges::binary_search(rereads, component));
  };
  const auto note = [&](std::size_t i, const Component& component) {
    const bool asleep = component.asleepUntil > now;
    if (asleep || until[i] != 0) until[i] = asleep ? NoLaterThan(component.asleepUntil) : 0;
  };
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    if (i + kFetchAhead < count && !(until[i + kFetchAhead] > now)) {
      Prefetch<kFetchedBytes>(list[i + kFetchAhead]);
    }
    if (until[i] > now && trusted(list[i])) continue;
    Component& component = *list[i];  // by index: a call may make others live, and so longer
    if (!component.live || (needsStart && !component.started)) continue;
    if (component.asleepUntil > now) {
      note(i, component);
      continue;
    }
    Guarded([&] { (component.*call)(); });
    note(i, component);
  }
  rereads.clear();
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

void Scene::LastRites(Component& component) {
  if (std::exchange(component.created, false)) Guarded([&] { component.OnDestroy(); });
}

void Scene::Bury() {
  while (!doomedNodes.empty() || !doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (!component) continue;
      LastRites(*component);
      Forget({component.Get()});
      component->node->Drop(*component);
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
      if (node) Free(*node);
    }
  }
}

void Scene::Free(Node& node) {
  std::vector<Component*> freed;
  GatherFreed(node, freed);
  for (Component* component : freed) {
    // A rite may take a child out, to live on elsewhere as any moved node does.
    if (component->node->IsWithin(node)) LastRites(*component);
  }
  // Or bring one in, to go with it: what is freed is what lies under it now, each after its rites.
  for (bool ritesDue = true; ritesDue;) {
    freed.clear();
    GatherFreed(node, freed);
    ritesDue = false;
    for (Component* component : freed) {
      if (!component->created) continue;
      ritesDue = true;
      LastRites(*component);
    }
  }
  Forget(std::move(freed));
  node.Detach();
}

void Scene::Clear() {
  // The stage goes first, as its objects may still speak to the kept ones on their way out. Each
  // part's own components go after what is under it, switched off first, as any others are.
  for (const Ref<Node>& part : {stage, kept}) {
    if (!part) continue;
    for (const Ref<Node>& child : part->Children()) Guarded([&] { child->Destroy(); });
    Bury();
    Guarded([&] { part->SetActive(false); });
    for (const auto& component : part->components) LastRites(*component);
  }
  Guarded([this] { root.SetActive(false); });
  for (const auto& component : root.components) LastRites(*component);
  std::vector<Component*> freed;
  GatherFreed(root, freed);
  Forget(std::move(freed));
  root.ForgetChildren();
}

}  // namespace vantor

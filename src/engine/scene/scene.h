#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace vantor {

/// The owner of every node: those of the present scene, and those kept across scenes.
class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;

  /// The running engine's.
  static Scene& Current();

  /// The ancestor of everything, kept or not.
  Node& Root() { return root; }
  /// The parent of the present scene's top-level nodes.
  Node& Stage() { return *stage; }
  /// A new active node at the top of the present scene.
  Node& Create(std::string name) { return Stage().AddChild(std::move(name)); }

  /// Says how a scene is built. All its nodes wake together, once `layout.build` has returned.
  void Define(int index, Template layout);
  /// Destroys the present scene and builds another, now.
  void Load(int index);
  /// The same at the end of the frame; `IsLoading` holds until then.
  void LoadLater(int index) { pendingLoad = index; }
  bool IsLoading() const { return pendingLoad.has_value(); }
  /// -1 before the first load.
  int LoadedIndex() const { return loadedIndex; }

 private:
  friend class Component;
  friend class Engine;
  friend class Node;

  void Enlist(Component& component);
  /// Notes a listed component that is no longer live, for its lists to drop at their next run.
  void NoteLeaving(Component& component);
  /// Adds every component on or under the node, removed or not: those freed with it.
  static void GatherFreed(const Node& node, std::vector<Component*>& freed);
  /// Takes components that are about to be freed off every list.
  void Forget(std::vector<Component*> freed);
  void RunStarts();
  void RunHook(Component::Hook hook);
  template <void (Component::*call)()>
  void CallEach(Component::Hook hook);
  void RunUpdates() { RunHook(Component::kUpdate); }
  void RunAnimations() { RunHook(Component::kAnimate); }
  void RunLateUpdates() { RunHook(Component::kLateUpdate); }
  void RunLayouts() { RunHook(Component::kArrange); }
  /// Calls every component that has been created on an active node.
  void Broadcast(const std::function<void(Component&)>& call);
  void FinishFrame();
  /// Runs `OnDestroy` if `OnCreate` ever ran, once.
  static void LastRites(Component& component);
  void Bury();
  /// Destroys the components on and under a doomed node, and frees it with what is under it then.
  void Free(Node& node);
  void Clear();

  Node root{"Root"};
  Ref<Node> kept;
  Ref<Node> stage;
  std::map<int, Template> layouts;
  std::optional<int> pendingLoad;
  int loadedIndex = -1;

  std::vector<Ref<Component>> awaitingStart;
  /// Each frame hook's components, in the order in which they became live. Every one was live at
  /// the hook's last run, or has become live since, or is in `leaving`; none is freed while listed.
  std::array<std::vector<Component*>, Component::kHookCount> hooked;
  /// Those of each list that have stopped being live since its last run; some may be live again.
  std::array<std::vector<Component*>, Component::kHookCount> leaving;
  /// What each list's run last read of its components' sleep, so that one asleep is passed over
  /// without being read.
  struct Sleeps {
    /// Beside each listed one, a time no later than the one it sleeps until, or 0. A note holds
    /// until its component wakes sooner, and all of them until the clock goes back.
    std::vector<float> until;
    /// Those woken sooner than they slept until since the list's last run: their notes may be late.
    std::vector<Component*> woken;
    /// Those of `woken` that the run under way reads afresh, in order of address.
    std::vector<Component*> rereads;
    double now = 0;
  };
  std::array<Sleeps, Component::kHookCount> sleeps;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
};

}  // namespace vantor

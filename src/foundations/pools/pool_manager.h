#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundations/pools/pooled_object.h"
#include "foundations/singletons/scene_singleton.h"

namespace vantor {

/// How a spawned copy is placed.
struct SpawnAt {
  /// In the world.
  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1, 1};
  /// Off, a template that is neither registered nor `IPoolable` gives a copy that is not tracked.
  bool registerPoolIfNeed = true;
};

/// The `PoolManager`'s copies of one template.
struct PoolCopies {
  std::deque<Ref<Node>> idle;
  /// Idle or not, in the order made; among them, until the next sweep, some that are destroyed.
  std::vector<Ref<Node>> all;
  /// How many were left by the last sweep of the destroyed ones.
  std::size_t sweptTo = 0;
};

/// The general pool: idle copies by template, reused oldest first. It forgets copies that others
/// destroy. The game reaches it through `Spawn` and `Recycle` below.
class PoolManager : public SingletonFreeAlive<PoolManager> {
 public:
  /// Places a copy, activates it and tells its `IPoolable`. None for an empty template.
  Node* Spawn(const Template& prefab, Node* parent, const SpawnAt& at = {});
  /// Tells the copy's `IPoolable` and deactivates it. A copy that is not tracked is destroyed.
  void Recycle(Node& copy);
  void RecycleAll(const Template& prefab);
  void RecycleAll();

  /// Makes copies ahead of play, until that many are idle.
  void RegisterPool(const Template& prefab, int initialPoolSize);
  /// Destroys every copy of the template, idle or not.
  void UnRegisterPool(const Template& prefab);
  /// Destroys the template's idle copies.
  void DestroyPooled(const Template& prefab);
  /// Takes every copy back and destroys it.
  void DestroyAll();

  bool HasPooled(const Template& prefab) const { return pooledObjects.contains(prefab.name); }
  /// Whether it is a copy that is handed out and tracked.
  bool HasSpawned(const Node& copy) const;
  /// Whether it is tracked, or would be: it carries an `IPoolable`.
  bool IsRegistered(const Node& copy) const { return HasSpawned(copy) || copy.Get<IPoolable>(); }
  int IdleCount(const Template& prefab) const;

 private:
  using Copies = PoolCopies;
  struct Known {
    std::string_view name;
    Copies* copies;
  };

  /// The template's copies, if it has any: found by the template's place first, as spawns ask for
  /// them by the hundred in a frame, and by its name when that place holds another template.
  Copies* Find(const Template& prefab);
  Node* TakeIdle(const Template& prefab);
  void Track(Node& copy, const Template& prefab, bool idle);
  void RecycleAll(const Copies& copies);
  static void DestroyIdle(Copies& copies);

  /// Ordered, so that a sweep goes the same way on every machine. Never shrinks, so that the lists
  /// stay where they are.
  std::map<std::string, Copies> pooledObjects;
  std::unordered_map<const Template*, Known> byPlace;
  /// Tells this manager's tickets from those of one before it.
  const std::uint64_t stamp = ++stamps;
  static inline std::uint64_t stamps = 0;
};

/// A copy of the template from the general pool, under `parent`; or, given a `T`, that component
/// of it: `Spawn<Coin>(CoinTemplate(), &GetNode(), position)`.
template <class T = Node>
Ref<T> Spawn(const Template& prefab, Node* parent, const SpawnAt& at = {}) {
  Node* copy = PoolManager::Instance()->Spawn(prefab, parent, at);
  if constexpr (std::is_same_v<T, Node>) {
    return copy;
  } else {
    return copy ? copy->Get<T>() : nullptr;
  }
}

template <class T = Node>
Ref<T> Spawn(const Template& prefab, Node* parent, const std::same_as<Vec2> auto& position,
             float rotation = 0) {
  return Spawn<T>(prefab, parent, SpawnAt{.position = position, .rotation = rotation});
}

/// Gives a copy back to whichever pool made it. One that no pool made is destroyed.
void Recycle(Node& copy);
inline void Recycle(Component& component) { Recycle(component.GetNode()); }

}  // namespace vantor

#pragma once

#include <string>

#include "engine/scene/node.h"

namespace vantor {

class IPoolable;
class ObjectPool;
struct PoolCopies;

/// What a pool leaves on each copy that it makes, so that the copy finds its way back. A copy has
/// one at most, put on after the copy's own components.
struct PoolTicket final : Component {
  /// The copy's ticket, or none. Pools ask on every spawn and return, hundreds a frame in a heavy
  /// battle, so this looks from the end, where the ticket is, and by exact class instead of a cast.
  static PoolTicket* Of(const Node& copy);

  /// The copy's first `IPoolable`, the one that `Node::Get` finds. Remembered while the copy's
  /// components stay as they were, as the casts that find it are slow.
  IPoolable* Poolable();

  /// The stack that made it; none for a copy made by the `PoolManager`.
  Ref<ObjectPool> pool;
  /// The template's name, for the `PoolManager`.
  std::string prefab;
  /// The `PoolManager`'s list of that template's copies, from the manager with that stamp, so that
  /// a return need not look the name up.
  PoolCopies* copies = nullptr;
  std::uint64_t managerStamp = 0;
  bool idle = false;

 private:
  IPoolable* poolable = nullptr;
  const Component* poolableComponent = nullptr;
  /// How many components the copy had at the last look; none while there is nothing to trust.
  std::size_t componentsSeen = 0;
};

/// A pool's idle copy may have been destroyed by others meanwhile.
inline bool IsReusable(const Ref<Node>& copy) { return copy && !copy->IsDestroyed(); }

/// A copy of a template that is left switched off, so that none of its hooks has run yet.
Node& InstantiateInactive(const Template& prefab, Node* parent);

}  // namespace vantor

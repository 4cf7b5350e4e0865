#pragma once

#include <string>

#include "engine/scene/node.h"

namespace vantor {

class ObjectPool;

/// What a pool leaves on each copy that it makes, so that the copy finds its way back.
struct PoolTicket : Component {
  /// The stack that made it; none for a copy made by the `PoolManager`.
  Ref<ObjectPool> pool;
  /// The template's name, for the `PoolManager`.
  std::string prefab;
  bool idle = false;
};

/// A pool's idle copy may have been destroyed by others meanwhile.
inline bool IsReusable(const Ref<Node>& copy) { return copy && !copy->IsDestroyed(); }

/// A copy of a template that is left switched off, so that none of its hooks has run yet.
Node& InstantiateInactive(const Template& prefab, Node* parent);

}  // namespace vantor

#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace vantor {

/// A stack of idle copies of one template: the copy returned last is handed out first. It hands a
/// copy out active and under its own node, for the caller to place.
class ObjectPool : public Component {
 public:
  explicit ObjectPool(Template prefab) : prefab(std::move(prefab)) {}

  /// The template's pool, made on first use and kept across scenes.
  static ObjectPool& GetPool(const Template& prefab);

  Node& GetObject();
  /// Takes back one of its own copies, unless it is idle already.
  void AddObject(Node& copy);

 private:
  Template prefab;
  std::vector<Ref<Node>> availableObjects;
};

/// The `T` of a copy from the template's own `ObjectPool`.
template <class T>
Ref<T> GetPooledInstance(const Template& prefab) {
  return ObjectPool::GetPool(prefab).GetObject().Get<T>();
}

}  // namespace vantor

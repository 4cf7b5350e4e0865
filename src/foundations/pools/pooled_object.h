#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

/// A component that wants to know when its node is handed out and taken back. Only the first on a
/// node is told.
class IPoolable {
 public:
  /// The copy has been placed and activated.
  virtual void OnSpawnCallback() = 0;
  virtual void OnRecycleCallback() = 0;

 protected:
  ~IPoolable() = default;
};

/// Marks a template as always pooled.
class Poolable : public Component, public IPoolable {
 public:
  void OnSpawnCallback() override {}
  void OnRecycleCallback() override {}
};

/// The base of things that come and go. Each return ends a life: its tweens, delayed calls,
/// routines and `ThisLife` references are dropped, so start looping ones in `OnEnable`.
class PooledObject : public Behaviour {
 public:
  /// Gives the node back to whichever pool made it, unless it is idle there already. A node that
  /// no pool made leaves its parent and is destroyed.
  virtual void ReturnToPool();
};

}  // namespace vantor

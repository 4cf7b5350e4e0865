#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

class b2DynamicTree;

namespace vantor {

/// Where a ray ended. A miss has no collider, and zero for the rest.
struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
  Vec2 normal;
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Rays and trigger contacts among the live colliders. Nothing here moves anything.
class Physics {
 public:
  Physics();
  ~Physics();

  /// The nearest collider on one of the layers, leaving out any that contains the origin.
  static RayHit Raycast(Vec2 origin, Vec2 direction, float reach, LayerMask mask);

  /// Reports what each trigger has entered since the last frame.
  void FindContacts();

 private:
  friend class Collider;
  friend class Trigger;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Trigger& trigger);
  void Remove(Trigger& trigger);
  std::vector<Collider*> Near(const Rect& area, LayerMask mask) const;

  /// What each frame's search for contacts reads and writes of a trigger, side by side for all of
  /// them, so that a trigger that looks only for layers that nobody is on is not read at all.
  struct Sweeper {
    Trigger* trigger;
    const Node* node;
    LayerMask mask;
    /// Its list of what it touches has something in it.
    bool touches = false;
    /// Where it was at the last search, unless it has just started afresh.
    std::optional<Vec2> lastPosition;
  };
  void Sweep(Trigger& trigger, Sweeper& sweeper);
  /// Notes where the trigger now is, and that it starts afresh from there.
  void Restart(Trigger& trigger);
  /// The layers that some collider is on now.
  LayerMask LayersInUse() const;

  // A collider or trigger leaves these lists when it is disabled, before it can be freed.
  std::vector<Collider*> colliders;
  /// In the order enabled. One that leaves leaves a hole, closed at the next search for contacts,
  /// so that a volley of balls going home does not search the list once for each.
  std::vector<Sweeper> triggers;
  std::size_t triggerHoles = 0;
  /// How many triggers have left the list: while none leaves during a search, each that it began
  /// with is still live, and where it was in the list.
  std::size_t triggerLeavings = 0;
  /// The triggers as they stood when this frame's search began; kept for its room.
  std::vector<Trigger*> sweeping;
  /// Holds the layers of every collider during a search for contacts, so that a trigger that looks
  /// only for layers that nobody is on skips the tree: most balls look for items, mostly absent.
  LayerMask layersInUse = ~LayerMask{0};
  /// Set when a sweep is about to report entries.
  bool reporting = false;
  /// The colliders as they stood at the last search for contacts.
  std::unique_ptr<b2DynamicTree> tree;
};

}  // namespace vantor

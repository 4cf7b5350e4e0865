#pragma once

#include <vector>

#include "engine/math/geometry.h"

namespace vantor {

class Node;
class TouchTarget;

/// What a finger would touch.
struct TouchHit {
  Node* node = nullptr;
  /// False under a fade group that swallows touches without passing them on.
  bool interactable = false;
};

/// Everything that takes touches at this moment, in the order of drawing. It honours canvases and
/// their input switches, fade groups and clip masks; transparency makes no difference. It holds
/// only until the scene next changes.
class TouchMap {
 public:
  struct Area {
    TouchTarget* target;
    /// The upright part of the world in which it can be touched.
    Rect bounds;
    bool interactable;
  };

  TouchMap();

  /// Topmost first.
  const std::vector<Area>& Areas() const { return areas; }
  /// The topmost at a point of the world.
  TouchHit At(Vec2 world) const;

 private:
  std::vector<Area> areas;
};

inline TouchHit HitTest(Vec2 world) { return TouchMap().At(world); }

}  // namespace vantor

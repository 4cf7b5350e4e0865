#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace vantor {

class Trigger;

/// One bit for each of the node layers 0 to 31.
using LayerMask = std::uint32_t;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return (LayerMask{0} | ... | (LayerMask{1} << static_cast<int>(layers)));
}

/// A shape that rays hit and triggers enter, on its node's layer. It follows the node's position at
/// once, but never turns or scales with it, so the faces of a box stay exactly level and upright.
class Collider : public Component {
 public:
  explicit Collider(Vec2 boxSize, Vec2 offset = {}) : size(boxSize), offset(offset) {}
  explicit Collider(float radius, Vec2 offset = {})
      : size(2 * radius, 2 * radius), offset(offset), round(true) {}

  bool IsRound() const { return round; }
  /// In the world. Inline, as rays ask it of every collider.
  Rect Bounds() const { return Rect::Around(GetNode().Position() + offset, size); }

  /// A trigger has just entered it; sent after the trigger's own signal.
  Signal<Trigger&> entered;

 private:
  friend class Physics;
  void OnEnable() override;
  void OnDisable() override;

  Vec2 size;
  Vec2 offset;
  bool round = false;
  int proxy = -1;
};

/// A moving circle that reports each collider it enters, however far it moves in one frame.
/// Rays do not see it.
class Trigger : public Component {
 public:
  Trigger(float radius, LayerMask mask) : radius(radius), mask(mask) {}

  /// Starts afresh from where the node is now: call it after placing the node, so that the leap is
  /// not taken for a flight.
  void Restart();

  /// In the order in which they lie along its way.
  Signal<Collider&> entered;

 private:
  friend class Physics;
  void OnEnable() override;
  void OnDisable() override;

  float radius;
  LayerMask mask;
  /// Its place in the physics' list of triggers, while it is enabled.
  std::size_t slot = 0;
  std::vector<Ref<Collider>> touching;
};

}  // namespace vantor

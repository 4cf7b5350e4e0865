#pragma once

#include "engine/input/touch_target.h"

namespace vantor {

/// A window onto a taller child, which the player drags and flings up and down. Give its node a
/// clip mask as well. The content's anchored position is the scroll position: set it or tween it
/// freely, and the view keeps it within bounds. Disabling the view stops the scrolling only.
class ScrollView final : public Cloneable<ScrollView, TouchTarget> {
 public:
  /// Makes its own content: a child "Content" as wide as the view, hanging from its top, whose
  /// anchored y is therefore the distance scrolled. A fitted layout or the caller gives it a
  /// height.
  static ScrollView& AddTo(Node& view);
  /// `content` is a child of the view, anchored in any way.
  explicit ScrollView(Node& content);

  Node& Content() const;
  /// How far the content's top is above the view's: from 0 to `Range`.
  float Offset() const;
  float Range() const;
  /// Goes there at once and stops.
  void SetOffset(float offset);
  void ScrollToTop() { SetOffset(0); }
  void StopMovement();
  bool IsMoving() const { return motion != Motion::Resting; }

  bool IsTappable() const override { return false; }
  void OnPressWithin() override { velocity = 0; }
  bool Drags(Axis axis) const override { return axis == Axis::Vertical; }
  void OnDragBegin(const Pointer&) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;
  bool OnWheel(float notches) override;
  void LateUpdate() override;
  void OnDisable() override { StopMovement(); }
  void Remap(const CloneMap& map) override;

 private:
  enum class Motion { Resting, Dragged, Coasting };

  /// How far it has been pulled past an end: negative at the top.
  float Overshoot() const;
  void MoveBy(float distance);
  void Coast(float seconds);

  Ref<Node> content;
  Motion motion = Motion::Resting;
  float velocity = 0;
};

}  // namespace vantor

#pragma once

#include "engine/input/touch_target.h"
#include "engine/scene/signal.h"

namespace vantor {

/// A rectangle that reports presses and clicks, with no look or sound of its own.
class Button : public Cloneable<Button, TouchTarget> {
 public:
  Signal<> pressed;
  Signal<> released;
  Signal<> clicked;

  void OnPress(const Pointer&) override { pressed.Emit(); }
  void OnRelease(const Pointer&) override { released.Emit(); }
  void OnClick(const Pointer&) override { clicked.Emit(); }
};

/// Reports drags of its rectangle in any direction. A button on the same node is not clicked by
/// them.
class DragHandle final : public Cloneable<DragHandle, TouchTarget> {
 public:
  Signal<> began;
  /// The finger's movement, in the units of the node's anchored position.
  Signal<Vec2> moved;
  Signal<> ended;

  bool Drags(Axis) const override { return true; }
  void OnDragBegin(const Pointer&) override { began.Emit(); }
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer&) override { ended.Emit(); }
};

}  // namespace vantor

#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace vantor {

struct InputEvent;

enum class Axis { Horizontal, Vertical };

/// The finger as a widget sees it, in world units.
struct Pointer {
  Vec2 position;
  /// How far it has moved since the widget last heard of it.
  Vec2 delta;
  /// Units per second, smoothed over the last few frames.
  Vec2 velocity;

  /// The same in a node's own space.
  Pointer In(const Node& node) const;
};

/// Makes its node's rectangle take touches; pictures and labels alone take none. A press goes to
/// every target on the topmost such node. A drag goes to the nearest target, on that node or above
/// it, that drags along its axis; that releases the pressed widget and cancels its click.
class TouchTarget : public Component {
 public:
  /// Lets a small widget take touches this far outside its rectangle.
  void SetTouchMargin(float value) { touchMargin = value; }
  /// In its node's own space.
  Rect TouchArea() const;

  /// False for what only stands in the way of touches, or only scrolls.
  virtual bool IsTappable() const { return true; }
  virtual void OnPress(const Pointer&) {}
  /// Follows every press, wherever the finger has gone.
  virtual void OnRelease(const Pointer&) {}
  /// Follows the release, if the finger is still on this widget and nothing was dragged.
  virtual void OnClick(const Pointer&) {}
  /// A press has landed on this node or on one under it.
  virtual void OnPressWithin() {}

  virtual bool Drags(Axis) const { return false; }
  virtual void OnDragBegin(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnDragEnd(const Pointer&) {}
  /// Returns whether it used the notches; otherwise those above it are asked.
  virtual bool OnWheel(float /*notches*/) { return false; }

  /// Typing goes to the widget pressed last, until a press lands elsewhere.
  virtual void OnKey(const InputEvent&) {}
  virtual void OnFocusLost() {}

 private:
  float touchMargin = 0;
};

/// Keeps touches from whatever lies beneath its rectangle: a popup's backdrop, a panel.
class TouchBlocker final : public Cloneable<TouchBlocker, TouchTarget> {
 public:
  bool IsTappable() const override { return false; }
};

}  // namespace vantor

#pragma once

#include "engine/scene/node.h"

namespace vantor::kit {

/// Where a widget goes in its parent's rectangle, in canvas units with y up.
struct Place {
  Vec2 anchorMin;
  Vec2 anchorMax;
  Vec2 offsetMin;
  Vec2 offsetMax;

  void ApplyTo(Node& node) const {
    node.SetAnchors(anchorMin, anchorMax);
    node.SetOffsets(offsetMin, offsetMax);
  }
};

/// A point of the parent to place things from: `kit::Top(0, -120, 800, 100)` is 800 x 100 with its
/// centre 120 below the middle of the parent's top edge. Without a height it is square.
struct Anchor {
  Vec2 point;

  Place operator()(float x, float y, float width, float height) const {
    const Rect rect = Rect::Around({x, y}, {width, height});
    return {point, point, rect.min, rect.max};
  }
  Place operator()(float x, float y, float side) const { return (*this)(x, y, side, side); }
};

inline constexpr Anchor TopLeft{{0, 1}}, Top{{0.5f, 1}}, TopRight{{1, 1}};
inline constexpr Anchor Left{{0, 0.5f}}, Centre{{0.5f, 0.5f}}, Right{{1, 0.5f}};
inline constexpr Anchor BottomLeft{{0, 0}}, Bottom{{0.5f, 0}}, BottomRight{{1, 0}};

/// All of the parent, less margins.
inline Place Fill(float left, float top, float right, float bottom) {
  return {{0, 0}, {1, 1}, {left, bottom}, {-right, -top}};
}
inline Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

/// Only a size: for the children of a row, a column, a grid or a list.
inline Place Sized(float width, float height) { return Centre(0, 0, width, height); }
inline Place Sized(float side) { return Sized(side, side); }

/// What a widget is put in: a node, or any widget that a builder has returned.
struct Parent {
  Parent(Node& node) : node(node) {}
  Parent(const Component& widget) : node(widget.GetNode()) {}
  template <class T>
  Parent(const Ref<T>& held) : Parent(*held) {}

  Node& node;
};

}  // namespace vantor::kit

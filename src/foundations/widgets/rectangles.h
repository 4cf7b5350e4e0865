#pragma once

#include "engine/scene/node.h"

namespace vantor {

// Each sets one edge's distance inwards from its anchor.

inline void SetLeft(Node& rect, float x) {
  rect.SetOffsets({x, rect.OffsetMin().y}, rect.OffsetMax());
}
inline void SetBottom(Node& rect, float y) {
  rect.SetOffsets({rect.OffsetMin().x, y}, rect.OffsetMax());
}
inline void SetRight(Node& rect, float x) {
  rect.SetOffsets(rect.OffsetMin(), {-x, rect.OffsetMax().y});
}
inline void SetTop(Node& rect, float y) {
  rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -y});
}

/// Makes the rectangle fill its anchors.
inline void SetDefault(Node& rect) { rect.SetOffsets({0, 0}, {0, 0}); }

inline void ResetRect(Node& rect) { rect.SetScale(1); }

class ScrollView;

/// The anchored position of a scroll view's content that brings the target to where the content's
/// pivot rests when it is not scrolled: for the kit's lists, the top edge of the view.
Vec2 GetSnapYTo(const ScrollView& scroll, const Node& target);
/// Goes there at once.
void SnapYTo(ScrollView& scroll, const Node& target);
void SnapYTo(ScrollView& scroll, Vec2 worldPoint);

}  // namespace vantor

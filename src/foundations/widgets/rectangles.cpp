/*
 * Scrolls a view vertically so that a target lands where the content's pivot rests, by turning the
 * world distance between the two into the view's own units.
 */
#include "foundations/widgets/rectangles.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace vantor {
namespace {

Vec2 SnapPosition(const ScrollView& scroll, Vec2 worldPoint) {
  const Affine toView = scroll.GetNode().ToWorld().Inverse();
  return {0, toView.Direction(scroll.Content().Position() - worldPoint).y};
}

}  // namespace

Vec2 GetSnapYTo(const ScrollView& scroll, const Node& target) {
  Layout::Refresh(scroll.GetNode());
  return SnapPosition(scroll, target.Position());
}

void SnapYTo(ScrollView& scroll, const Node& target) {
  // Needed although the overload refreshes too, because the target's position is read before that
  // call.
  Layout::Refresh(scroll.GetNode());
  SnapYTo(scroll, target.Position());
}

void SnapYTo(ScrollView& scroll, Vec2 worldPoint) {
  Layout::Refresh(scroll.GetNode());
  scroll.StopMovement();
  scroll.Content().SetAnchoredPosition(SnapPosition(scroll, worldPoint));
}

}  // namespace vantor

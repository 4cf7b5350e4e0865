/*
 * Converts pointers and touch areas to a node's own space.
 */
#include "engine/input/touch_target.h"

#include "engine/scene/node.h"

namespace vantor {

Pointer Pointer::In(const Node& node) const {
  const Affine toLocal = node.ToWorld().Inverse();
  // Movement and velocity are directions, so the node's origin must not shift them.
  return {toLocal.Point(position), toLocal.Direction(delta), toLocal.Direction(velocity)};
}

Rect TouchTarget::TouchArea() const {
  const Rect rect = GetNode().LocalRect();
  return {rect.min - touchMargin, rect.max + touchMargin};
}

}  // namespace vantor

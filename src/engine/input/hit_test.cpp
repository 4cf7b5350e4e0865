/*
 * Gathers the areas of all live touch targets on the shown nodes, then answers questions about
 * points from that list.
 */
#include "engine/input/hit_test.h"

#include <algorithm>

#include "engine/input/touch_target.h"
#include "engine/render/draw_order.h"
#include "engine/scene/node.h"

namespace vantor {

TouchMap::TouchMap() {
  for (const ShownNode& shown : ShownCanvasNodes()) {
    if (!shown.touchable) continue;
    for (const auto& component : shown.node->Components()) {
      auto* target = dynamic_cast<TouchTarget*>(component.get());
      if (!target || !target->IsLive()) continue;
      const Rect bounds =
          shown.node->ToWorld().Bounds(target->TouchArea()).Intersection(shown.clip);
      // Rectangles that do not meet intersect to a negative size, so a target wholly outside its
      // clip is dropped here.
      if (bounds.Size().x > 0 && bounds.Size().y > 0) {
        areas.push_back({target, bounds, shown.interactable});
      }
    }
  }
  std::ranges::reverse(areas);
}

TouchHit TouchMap::At(Vec2 world) const {
  for (const Area& area : areas) {
    if (!area.bounds.Contains(world)) continue;
    Node& node = area.target->GetNode();
    // The upright bounds of a turned node also cover corners outside it, so the point is tested
    // again in the node's own space.
    if (area.target->TouchArea().Contains(node.ToWorld().Inverse().Point(world))) {
      return {&node, area.interactable};
    }
  }
  return {};
}

}  // namespace vantor

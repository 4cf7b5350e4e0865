#pragma once

#include <functional>
#include <string>

#include "foundations/events/event_dispatcher.h"
#include "foundations/kit/kit.h"

namespace vantor {

/// Makes a widget call `show` with its place in the world when it is held, and hide every info
/// frame when it is let go.
inline void HoldForInfo(kit::Parent widget, std::string name, std::function<void(Vec2)> show) {
  Node& node = widget.node;
  kit::Holdable(node, std::move(name))
      .SetUpEvent(
          node, [&node, show = std::move(show)] { show(node.Position()); },
          [] { Bus().Dispatch(EventKey::EventHideFrameInfo); });
}

}  // namespace vantor

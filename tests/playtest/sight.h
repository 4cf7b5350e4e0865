#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.h"

namespace vantor {

class Node;

/// A widget, and a point of the world at which a finger would land on it.
struct Reach {
  Node* widget = nullptr;
  Vec2 point{0, 0};
};

/// The plain texts of the labels that are drawn on the screen, back to front.
std::vector<std::string> VisibleTexts();
/// The widgets that a finger can press, topmost first.
std::vector<Reach> ReachableWidgets();
/// Where to press the topmost reachable widget with that object name or label. A label that is just
/// that text is preferred to one that contains it.
std::optional<Vec2> FindWidget(std::string_view nameOrLabel);
/// The scroll views that a finger can drag, topmost first.
std::vector<Reach> ReachableLists();
/// The active node under `list` with that name or label, in view or not.
Node* FindInList(Node& list, std::string_view nameOrLabel);
/// What breaks the look's rules on the screen as it stands: letters drawn smaller than the smallest
/// text, and a widget that a finger can press but that is narrower than a fingertip. A line each.
std::vector<std::string> LookFaults();

}  // namespace vantor

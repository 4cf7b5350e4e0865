/*
 * Answers what a player could read or press on the screen as it stands. Texts come from the draw
 * order, filtered by IsLegible; presses come from hit tests at a grid of points, so a covered
 * widget is left out. FindWidget joins both, since a caption may lie over the widget that takes
 * its tap. Nothing is kept between calls, and the nodes handed out are borrowed from the scene, so
 * ask again once it has changed.
 */
#include "playtest/sight.h"

#include <algorithm>
#include <functional>
#include <limits>

#include <fmt/format.h>

#include "engine/input/hit_test.h"
#include "engine/input/touch_target.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"

namespace vantor {
namespace {

constexpr float kFaintestAlpha = 0.02f;
/// The look's floors, in pixels: no text is drawn smaller, and nothing to tap is narrower.
constexpr float kSmallestTextPixels = 30;
constexpr float kSmallestTargetPixels = 88;
/// Rounding in the layouts, in pixels.
constexpr float kLeewayPixels = 1;
// Below this on either axis a label counts as shrunk to nothing. IsLegible compares absolute
// scales, so a mirrored label still counts as shown.
constexpr float kSmallestScale = 1e-5f;
/// Where a finger tries a partly covered widget, as fractions of each side.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

enum class Match { Whole, Part };

// The comparison is case-sensitive and runs on the plain text, not on Text().
bool Reads(const Label& label, std::string_view text, Match match) {
  const std::string plain = label.PlainText();
  return match == Match::Whole ? plain == text : plain.find(text) != std::string::npos;
}

bool IsLegible(const Label& label, const Showing& showing) {
  const Node& node = label.GetNode();
  const Vec2 scale = glm::abs(node.WorldScale());
  return showing.alpha * label.Alpha() >= kFaintestAlpha && label.VisibleCharacters() > 0 &&
         std::min(scale.x, scale.y) >= kSmallestScale && showing.clip.Overlaps(node.WorldRect());
}

// Keeps the draw order, back to front, which FindCaption relies on when it walks the result in
// reverse.
std::vector<const Label*> VisibleLabels() {
  std::vector<const Label*> labels;
  DrawOrder order;
  for (const ShownDrawable& shown : order.Collect()) {
    const auto* label = dynamic_cast<const Label*>(shown.drawable);
    if (label && !label->Text().empty() && IsLegible(*label, order.ShowingOf(shown))) {
      labels.push_back(label);
    }
  }
  return labels;
}

/// Each node whose target `wanted` picks and on which a finger can land, topmost first. With
/// `orWithin`, landing on something under that node will do.
std::vector<Reach> Reachable(const std::function<bool(TouchTarget&)>& wanted, bool orWithin) {
  // Built once per call, so that every probe of this search sees the same areas.
  const TouchMap map;
  // Tries up to 7 x 7 points, the centre first and then along the middle row, and returns the
  // first that lands. A widget covered at its centre is thus still found by a free edge.
  const auto probe = [&](const Node& node, const Rect& bounds) -> std::optional<Vec2> {
    for (const float y : kProbes) {
      for (const float x : kProbes) {
        const TouchHit hit = map.At(bounds.At({x, y}));
        if (!hit.interactable) continue;
        // Without `orWithin`, a hit on a child target counts for the child alone, not for the node
        // around it.
        if (orWithin ? hit.node->IsWithin(node) : hit.node == &node) return bounds.At({x, y});
      }
    }
    return std::nullopt;
  };

  std::vector<Reach> found;
  for (const TouchMap::Area& area : map.Areas()) {
    Node& node = area.target->GetNode();
    // Keeps a node with several targets from being listed twice. Only the last entry found is
    // compared, so this works for areas of one node that follow each other.
    if (!wanted(*area.target) || (!found.empty() && found.back().widget == &node)) continue;
    if (const auto point = probe(node, area.bounds)) found.push_back({&node, *point});
  }
  return found;
}

/// Whether a widget bears the text itself, and not on another widget inside it.
bool Bears(const Node& widget, std::string_view text, Match match) {
  // The widget must carry a TouchTarget itself: that is why `bearer`, the nearest one above the
  // label, can be used without a null check.
  return std::ranges::any_of(widget.GetAllInChildren<Label>(), [&](const Label* label) {
    const auto* bearer = label->GetNode().GetInParents<TouchTarget>();
    return label->IsLive() && &bearer->GetNode() == &widget && Reads(*label, text, match);
  });
}

/// A caption that lies on a widget of its own canvas without being part of it, as "TAP TO CONTINUE"
/// lies on a catcher of the whole screen.
std::optional<Vec2> FindCaption(const std::vector<Reach>& widgets, std::string_view text,
                                Match match) {
  const auto labels = VisibleLabels();
  for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
    if (!Reads(**label, text, match)) continue;
    const Node& caption = (*label)->GetNode();
    // Only the centre is tried here, because that is also the point which will be pressed.
    const Vec2 point = caption.WorldRect().Centre();
    const Node* under = HitTest(point).node;
    // Also drops a null `under`, as no entry of `widgets` holds null; the canvas check below
    // depends on that.
    if (std::ranges::find(widgets, under, &Reach::widget) == widgets.end()) continue;
    const auto* bearer = caption.GetInParents<TouchTarget>();
    // Such a caption is the label of a tappable widget, which is for Bears to judge.
    if (bearer && bearer->IsTappable()) continue;
    if (under->GetInParents<Canvas>() == caption.GetInParents<Canvas>()) return point;
  }
  return std::nullopt;
}

// Depth first, a parent before its children. An inactive node hides its whole branch, and a match
// by text returns the label's own node, not the row around it.
Node* FindInList(Node& node, std::string_view text, Match match) {
  if (!node.IsActive()) return nullptr;
  const auto* label = node.Get<Label>();
  if (node.Name() == text || (label && Reads(*label, text, match))) return &node;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (Node* found = FindInList(node.Child(i), text, match)) return found;
  }
  return nullptr;
}

// Stays infinite for a label without sized characters, which therefore never counts as too small.
float SmallestLetter(const Label& label) {
  float smallest = std::numeric_limits<float>::infinity();
  for (const PlacedCharacter& character : label.Layout().characters) {
    if (character.size > 0) smallest = std::min(smallest, character.size);
  }
  return smallest;
}

// Sorts the corners again, since an axis may be flipped on the way: (0, 10) and (5, 2) give (0, 2)
// to (5, 10). Otherwise a side could come out negative.
Rect ScreenRectOf(const Rect& world) {
  const Vec2 a = WorldToScreen(world.min);
  const Vec2 b = WorldToScreen(world.max);
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

std::vector<std::string> LookFaults() {
  std::vector<std::string> faults;
  for (const Label* label : VisibleLabels()) {
    const float letter = SmallestLetter(*label);
    // The limit is 30 - 1 = 29 pixels: 29 passes, 28 is reported.
    if (letter < kSmallestTextPixels - kLeewayPixels) {
      faults.push_back(
          fmt::format("\"{}\" is drawn {:.0f} pixels high", label->PlainText(), letter));
    }
  }
  for (const Reach& reach : ReachableWidgets()) {
    const Vec2 side = ScreenRectOf(reach.widget->WorldRect()).Size();
    // The shorter side decides: 200 x 86 is reported, 87 x 87 passes.
    if (std::min(side.x, side.y) < kSmallestTargetPixels - kLeewayPixels) {
      faults.push_back(fmt::format("\"{}\" is {:.0f} x {:.0f} pixels to tap", reach.widget->Name(),
                                   side.x, side.y));
    }
  }
  return faults;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Label* label : VisibleLabels()) texts.push_back(label->PlainText());
  return texts;
}

std::vector<Reach> ReachableWidgets() { return Reachable(&TouchTarget::IsTappable, false); }

// A finger on a row still drags the list around it, so landing on anything within the list will
// do.
std::vector<Reach> ReachableLists() {
  return Reachable([](TouchTarget& target) { return dynamic_cast<ScrollView*>(&target); }, true);
}

// Widgets and captions are both searched for the whole text before any partial match counts: for
// "Play", a caption "Play" beats a button "Play again". Object names must match in full in both
// rounds.
std::optional<Vec2> FindWidget(std::string_view nameOrLabel) {
  const std::vector<Reach> widgets = ReachableWidgets();
  for (const Match match : {Match::Whole, Match::Part}) {
    for (const auto& [widget, point] : widgets) {
      if (widget->Name() == nameOrLabel || Bears(*widget, nameOrLabel, match)) return point;
    }
    if (const auto point = FindCaption(widgets, nameOrLabel, match)) return point;
  }
  return std::nullopt;
}

// The whole tree is searched for an exact match first, so a partial one higher up cannot win over
// it.
Node* FindInList(Node& list, std::string_view nameOrLabel) {
  Node* exact = FindInList(list, nameOrLabel, Match::Whole);
  return exact ? exact : FindInList(list, nameOrLabel, Match::Part);
}

}  // namespace vantor

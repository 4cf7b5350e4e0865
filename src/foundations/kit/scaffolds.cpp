/*
 * Dresses a node that already has its canvas and screen, either as a popup or as a full screen.
 * Both start in `Stage`, which copies the settings, hides the canvas and makes the dim, the
 * content and the transition. The popup then adds its panel, ribbon and cross, and the screen its
 * backdrop. What is made later lies in front, so the order of these calls matters.
 */
#include "foundations/kit/scaffolds.h"

#include <algorithm>

#include "foundations/screens/ui_control.h"

namespace vantor::kit {
namespace {

constexpr float kRibbonHeight = 152;
constexpr float kWidestRibbon = 960;

/// What popups and screens share: the settings, the dim and the content that a transition moves.
template <class Style>
ScaffoldParts Stage(UiBaseView& screen, const Style& style, bool dimmed) {
  screen.sortOrder = style.order;
  screen.lockBack = style.lockBack;
  screen.HideCanvas();

  // Made before the content, so that it lies behind it. It stays null when there is no dim, and
  // the transition is handed that null.
  Image* dim = dimmed ? &Dim(screen) : nullptr;
  Node& content = Group(screen, "Content");
  auto& group = content.Add<FadeGroup>();
  if (style.transition != TranstionType::None) {
    screen.GetNode().Add<UiTransition>(style.transition, content, group, dim);
  }
  return {.body = content, .content = content, .dim = dim};
}

}  // namespace

ScaffoldParts DressPopup(UiBaseView& screen, const PopupStyle& style) {
  const ScaffoldParts stage = Stage(screen, style, true);
  const Place place = Sized(style.size.x, style.size.y);
  // Only the first character is read, so `style.panel` may be empty but not null.
  const bool floats = *style.panel == '\0';
  if (!floats) {
    Panel(stage.content, place, style.panel);
  } else if (!style.title.empty()) {
    Glow(stage.content, Centre(0, style.size.y / 2, 1080, 700), kGold.WithAlpha(0.4f));
  }
  ScaffoldParts parts{Group(stage.content, "Body", place), stage.content, stage.dim};

  // A node of their own after the body keeps these in front of whatever the body is given.
  Node& trim = Group(stage.content, "Trim", place);
  if (!style.title.empty()) {
    // The default width of 920 with a cross gives 920 - 130 = 790; a width of 1100 without one
    // gives 1060, which is held to 960.
    const float width = std::min(style.size.x - (style.close ? 130.f : 40.f), kWidestRibbon);
    parts.title = Ribbon(trim, style.title, Top(0, -14, width, kRibbonHeight), style.ribbon);
  }
  if (style.close) parts.close = CloseButton(trim).SetUpEvent(screen, [] { Ui().Pop(); });
  return parts;
}

ScaffoldParts DressScreen(UiBaseView& screen, const ScreenStyle& style) {
  ScaffoldParts parts = Stage(screen, style, style.transition != TranstionType::None);
  // Here `body` and `content` are one node, so the backdrop moves with the transition, and widgets
  // added later lie over it.
  if (style.backdrop) Panel(parts.body, Fill(), style.backdrop).GetNode().Add<TouchBlocker>();
  return parts;
}

}  // namespace vantor::kit

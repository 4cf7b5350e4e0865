#include "devtools/drag_button.h"

#include "engine/ui/button.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/kit/kit.h"
#include "home/shell/ui_home.h"

namespace vantor {
namespace {

// Canvas units from the middle of the screen: against the right edge, clear of the board's cells,
// on the home page in the gap below the right-hand buttons, and below the ball page's set cards.
// No place on the screen is clear of every screen's buttons and pictures. Here it covers no text,
// and of the fewest screens' widgets the least: the far edges of a few, and the right-hand card
// of a pick, which is tapped by the card's middle.
constexpr Vec2 kStartPosition{494, 118};
constexpr float kHideZoneY = -920;

}  // namespace

void DragButton::Build(Node& hub, int order) {
  Node& sheet = kit::Sheet(hub, "DragButton", order);
  Image& face = kit::Icon(sheet, kit::Hued("round", kit::Hue::Purple), kit::Sized(92));
  kit::Text(face, "DEV", kit::Fill(10, 6, 10, 14), kit::kSmall.OneLine());

  Node& node = face.GetNode();
  auto& self = node.Add<DragButton>();
  self.cv = sheet.Get<Canvas>();
  self.img = face;
  self.Hide();

  kit::Tappable(face, "DEV").SetUpEvent(self, [] { Screens().toolHack.Open(); });
  auto& handle = node.Add<DragHandle>();
  handle.moved.Connect(self,
                       [&self](Vec2 by) { self.MoveTo(self.GetNode().AnchoredPosition() + by); });
  handle.ended.Connect(self, [&self] {
    if (self.IsInHideZone()) self.Hide();
  });
}

void DragButton::Start() {
  Bus().AddListener(EventKey::EventActiveHack, *this, &DragButton::Active);
  Bus().AddListener(EventKey::EventHideHack, *this, &DragButton::Hide);
  Active();
}

void DragButton::Active() {
  if (!UiHome::ToolHack()) return;
  MoveTo(kStartPosition);
  cv->SetEnabled(true);
}

void DragButton::Hide() { cv->SetEnabled(false); }

void DragButton::MoveTo(Vec2 position) {
  GetNode().SetAnchoredPosition(position);
  img->SetTint(IsInHideZone() ? Colour::Hex(0xff0000) : kWhite);
}

bool DragButton::IsInHideZone() const { return GetNode().AnchoredPosition().y <= kHideZoneY; }

}  // namespace vantor

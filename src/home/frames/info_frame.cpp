/*
 * Places a note near a held icon and hides it on the hide event. BuildNote makes the panel and its
 * tail with the canvas off, and ShowAt alone turns it on. BuildNote has to run before a show or a
 * hide arrives, since both use the canvas ref it fills.
 */
#include "home/frames/info_frame.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/kit/kit.h"

namespace vantor {
namespace {

using namespace kit;

/// From the icon's centre up to the note's lower edge.
constexpr float kLiftUnits = 96;
constexpr float kScreenMarginUnits = 24;
constexpr float kTextFrameHeight = 290;

}  // namespace

void InfoFrame::OnCreate() {
  Bus().AddListener(EventKey::EventHideFrameInfo, *this, [this] { canvas->SetEnabled(false); });
}

void InfoFrame::BuildNote(Vec2 size) {
  canvas = GetNode().Get<Canvas>();
  canvas->SetEnabled(false);
  rect = Panel(*this, Sized(size.x, size.y), kNote).GetNode();
  rectDir = Icon(rect, "ui/kit/bubble_tail", Bottom(0, -14, 64, 44)).GetNode();
}

void InfoFrame::ShowAt(Vec2 position, float shift) {
  const Vec2 icon = position * kPixelsPerUnit;
  // How far the note's centre may lie from the middle of the screen on each axis. On a screen 1080
  // wide, a note of 660 could move (1080 - 660) / 2 - 24 = 186 either way.
  const Vec2 reach = (kScreenPixels - rect->Size()) / 2.f - kScreenMarginUnits;
  const Vec2 centre =
      glm::clamp(icon + Vec2{shift, kLiftUnits + rect->Size().y / 2}, -reach, reach);
  rect->SetAnchoredPosition(centre);
  // Placed relative to the note's centre, so the tail keeps the icon's x even when the clamp has
  // pushed the note aside.
  rectDir->SetAnchoredPosition({icon.x - centre.x, rectDir->AnchoredPosition().y});
  canvas->SetEnabled(true);
}

void TextInfoFrame::Build(float width, float sideShift) {
  shiftUnits = sideShift;
  BuildNote({width, kTextFrameHeight});
  txtTitle = Text(Note(), "", Top(0, -52, width - 50, 60), kInked.Sized(44).OneLine());
  txtDes = Text(Note(), "", Fill(28, 88, 28, 22), kInked.Sized(34));
}

void TextInfoFrame::Show(std::string_view title, std::string_view description, Vec2 position,
                         InfoDirection direction) {
  txtTitle->SetText(title);
  txtDes->SetText(description);
  // An icon at the left moves the note right, and one at the right moves it left: a shift of 90
  // becomes +90 or -90.
  const float aside = direction == InfoDirection::Left ? shiftUnits : -shiftUnits;
  ShowAt(position, direction == InfoDirection::Center ? 0 : aside);
}

}  // namespace vantor

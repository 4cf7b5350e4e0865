/*
 * Builds the unlock popup's nodes and stores them in the fields that its animations and texts use
 * later. The band, the titles and the two steps are siblings under the body, so each can be scaled
 * or faded without distorting the others.
 */
#include "engine/particles/particles.h"
#include "foundations/kit/kit.h"
#include "home/shell/ui_unlock_content.h"

namespace vantor {
namespace {

using namespace kit;

// An entry is 320 wide, so three take 960 of the row's 1000.
Node& AddContentIcon(Node& row, Picture picture, std::string_view caption) {
  Node& entry = Group(row, "NewContent", Sized(320, 400));
  Group(entry, "Halo", Centre(0, 50, 0)).Add<Particles>("ui/halo");
  Icon(entry, picture, Centre(0, 50, 280));
  Text(entry, caption, Bottom(0, 20, 320, 70), kButton);
  return entry;
}

}  // namespace

void UIUnlockContent::Build(UiHub& hub) {
  auto ui = Screen<UIUnlockContent>(
      hub, "UIUnlockContent", {.order = 10, .lockBack = true, .transition = TranstionType::TopIn});
  UIUnlockContent& popup = ui.screen;

  // The glow and the frame are children of the band and widen with it when `InStart` scales it
  // from zero.
  popup.panel = Group(ui.body, "Band", Centre(0, 20, 1200, 860));
  Glow(popup.panel, Centre(0, 300, 1400, 900), kGold.WithAlpha(0.35f));
  Panel(popup.panel, Fill());
  // The band reaches from -410 to 450, so the title, from 485 to 615, stands clear above it and
  // the closing hint clear below.
  popup.txtTitle = Text(ui.body, "", Centre(0, 550, 1000, 130), kTitle.Sized(110).Tinted(kGold));
  popup.txtClose = Text(ui.body, "TAP TO CONTINUE", Centre(0, -470, 900, 70), kButton.Sized(48));

  popup.zonePanel = Group(ui.body, "Zone", Centre(0, 20, 1000, 820));
  popup.txtZone = Text(popup.zonePanel, "", Top(0, -65, 800, 64), kButton.Tinted(kGold));
  popup.txtZoneName = Text(popup.zonePanel, "", Top(0, -145, 940, 90), kTitle);
  popup.imgZone = Icon(popup.zonePanel, {}, Centre(0, -45, 640, 480));
  popup.txtMaxWave = Text(popup.zonePanel, "", Bottom(0, 70, 800, 60), kBody.Sized(48));

  popup.contentPanel = Row(ui.body, Centre(0, 20, 1000, 600));
  // These indices must match `kContentChanges`, or an unlock would show another part's icon.
  popup.contents[0].icon = AddContentIcon(*popup.contentPanel, "ui/icons/tab_balls", "Balls");
  popup.contents[1].icon =
      AddContentIcon(*popup.contentPanel, "ui/icons/tab_abilities", "Abilities");
  popup.contents[2].icon =
      AddContentIcon(*popup.contentPanel, "ui/icons/side_daily_modes", "Daily Modes");

  // Taps go to a node outside the scaled panels, and `EventClose` itself ignores those that come
  // too early.
  Tappable(Group(ui.body, "Continue"), "Continue")
      .SetUpEvent(popup, &UIUnlockContent::EventClose)
      .staticAnim = true;
  hub.uiUnlockContent = popup;
}

}  // namespace vantor

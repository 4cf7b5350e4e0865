/*
 * Lays out the dialogs for leaving, resuming and reviving. Each `Build` makes a popup from its
 * options, fills its body with widgets, binds the buttons to the dialog's own handlers and stores
 * the screen in the hub. Widgets whose content changes at run time are kept in the dialog's
 * fields. Those built with an empty text or picture stay blank until `InStart` or `Refresh` fills
 * them.
 */
#include "battle/screens/dialogs/popup_revive.h"
#include "battle/screens/dialogs/ui_exit.h"
#include "battle/screens/dialogs/ui_rezone.h"
#include "battle/screens/widgets.h"

namespace vantor {
namespace {

/// One of the two answers at the foot of a dialog: `side` is -1 on the left and 1 on the right.
kit::SlabButton& Answer(Node& panel, std::string name, std::string_view caption, float side,
                        kit::Hue hue) {
  // Buttons 370 wide, centred 205 to either side, leave a gap of 40: the left one ends at -205 +
  // 185 = -20 and the right one begins at 20.
  return kit::Slab(panel, std::move(name), caption, kit::Bottom(side * 205, 130, 370, 136), hue);
}

/// One of the two ways to revive, under a line on what it gives.
kit::SlabButton& ReviveOffer(Node& panel, std::string name, std::string_view gives, float side,
                             kit::Hue hue) {
  const Image& well = kit::Panel(panel, kit::Bottom(side * 218, 215, 416, 330), kit::kWell);
  kit::Text(well, gives, kit::Top(0, -78, 380, 110), kit::kBody.Sized(36));
  return kit::Slab(well, std::move(name), "Revive", kit::Bottom(0, 100, 360, 156), hue);
}

}  // namespace

void UiExit::Build(UiHub& hub) {
  // There is no close button, so the dialog itself offers just the two answers below.
  auto ui = kit::Popup<UiExit>(
      hub, "UiExit", {.title = "LEAVE BATTLE?", .size{900, 760}, .order = 30, .close = false});
  kit::Glow(ui.body, kit::Top(0, -240, 420), kit::kRed.WithAlpha(0.4f));
  kit::Icon(ui.body, "ui/icons/leave", kit::Top(0, -240, 200));
  kit::Text(ui.body, "This run ends here, and\nits loot is left behind.",
            kit::Top(0, -440, 780, 150), kit::kBody.Sized(48));
  Answer(ui.body, "Leave", "Leave", -1, kit::Hue::Red)
      .SetUpEvent(ui.screen, &UiExit::EventButtonHome);
  Answer(ui.body, "Stay", "Stay", 1, kit::Hue::Gold)
      .SetUpEvent(ui.screen, &UiExit::EventButtonClose);
  hub.uiExit = ui.screen;
}

void UiRezone::Build(UiHub& hub) {
  // With no close button and the way back locked, the player has to pick an answer, and either one
  // settles what becomes of the stored battle.
  auto ui = kit::Popup<UiRezone>(hub, "UiRezone",
                                 {.title = "RESUME BATTLE?",
                                  .size{900, 1020},
                                  .ribbon = kit::Hue::Blue,
                                  .close = false,
                                  .lockBack = true});
  UiRezone& dialog = ui.screen;
  // The picture, zone name and wave are filled by `Refresh`, since the zone is not known while the
  // screens are being built.
  dialog.imgZone = kit::Icon(ui.body, {}, kit::Top(0, -310, 500, 375));
  dialog.txtZone = kit::Text(ui.body, "", kit::Top(0, -555, 780, 70), kit::kButton);
  dialog.txtWave =
      kit::Text(ui.body, "", kit::Top(0, -625, 780, 60), kit::kBody.Sized(46).Tinted(kit::kGold));
  kit::Text(ui.body, "Your last battle is not over yet.", kit::Top(0, -725, 780, 70),
            kit::kBody.Tinted(kit::kMist));
  Answer(ui.body, "GiveUp", "Give up", -1, kit::Hue::Red)
      .SetUpEvent(dialog, &UiRezone::EventButtonClose);
  Answer(ui.body, "Resume", "Resume", 1, kit::Hue::Gold)
      .SetUpEvent(dialog, &UiRezone::EventButtonPlay);
  hub.uiRezone = dialog;
  // Besides its own slot in the hub, the dialog is entered as a start screen. Its `Active` then
  // decides whether there is anything to offer.
  hub.AddUiStart(UiStart::Resume, dialog);
}

void PopupRevive::Build(UiHub& hub) {
  auto ui = kit::Popup<PopupRevive>(
      hub, "PopupRevive", {.title = "REVIVE?", .size{950, 1060}, .close = false, .lockBack = true});
  PopupRevive& popup = ui.screen;

  Node& dial = kit::Group(ui.body, "Countdown", kit::Top(0, -360, 460));
  kit::Icon(dial, "ui/kit/circle", kit::Fill(-12)).SetTint(kInk);
  // This faint ring is whole and lies under the gold one, so the time already spent still shows as
  // an empty track.
  kit::Icon(dial, "ui/kit/ring", kit::Fill()).SetTint(kit::kMist.WithAlpha(0.2f));
  popup.fillCircle = kit::Icon(dial, "ui/kit/ring", kit::Fill());
  // `ShowTimeLeft` drives this fill from 1 down to 0.
  popup.fillCircle->SetFillMode(FillMode::CounterClockwise).SetTint(kit::kGold);
  kit::Glow(dial, kit::Fill(30), kit::kRed.WithAlpha(0.55f));
  popup.imgHero = kit::Icon(dial, {}, kit::Centre(0, 14, 290));
  const Image& heart = kit::Icon(dial, "ui/icons/heart", kit::Bottom(0, 30, 200));
  popup.timeCountText = kit::Text(heart, "", kit::Centre(0, 6, 140, 100), kit::kTitle.Sized(80));

  // The promise of half HP is plain text here, while the amount healed is `kVideoHealPercent` in
  // popup_revive.cpp, so the two have to be changed together. The same goes for the gem offer and
  // `kGemHealPercent`.
  popup.btnAds = ReviveOffer(ui.body, "ReviveByAds", "Come back with\nhalf HP", -1, kit::Hue::Blue)
                     .SetPrice(kit::SpriteTag(kit::Inline::Video) + " Free")
                     .SetUpEvent(popup, &PopupRevive::EventReviveByAds);
  // The price shown is the constant that `CanAfford` tests and `EventReviveByGem` charges, so the
  // three cannot drift apart.
  popup.btnGem =
      ReviveOffer(ui.body, "ReviveByGem", "Full HP, and the\nboard is swept", 1, kit::Hue::Green)
          .SetPrice(kit::Inline::Gem, kPriceGems)
          .SetUpEvent(popup, &PopupRevive::EventReviveByGem);

  // The label is itself the button for giving up, which is why `InStart` has to lock it as well as
  // blank it: a blank label would still take taps.
  popup.txtClose = kit::Text(ui.content, "TAP HERE TO GIVE UP", kit::Bottom(0, 270, 900, 200),
                             kit::kBody.Sized(50).Tinted(kit::kMist));
  popup.btnClose = kit::Tappable(popup.txtClose, "GiveUp").SetUpEvent(popup, &PopupRevive::Close);
  hub.popupRevive = popup;
}

}  // namespace vantor

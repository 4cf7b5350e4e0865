/*
 * Lays out the two offline popups and hands them to the hub. Each Build stores the labels, tiles
 * and buttons that Refresh later fills or disables, then sets the hub's reference through which
 * other code opens the popup. Amounts and times are left blank here, because they change with the
 * player's records.
 */
#include "data/data_dynamic.h"
#include "foundations/kit/kit.h"
#include "shop/events/popup_afk.h"
#include "shop/offers/iap_content.h"

namespace vantor {

using namespace kit;

void AfkItems::Build(Parent body, Place place) {
  Node& row = Row(Panel(body, place, kWell), Fill(), 36);
  // Three tiles of 190 with two gaps of 36 take 642 of the 900 units that both popups give the
  // row.
  for (Ref<RewardCell>& tile : tiles) tile = Reward(row, Sized(190));
}

void PopupAfk::Build(UiHub& hub) {
  auto ui = Popup<PopupAfk>(
      hub, "PopupAfk",
      {.title = "Offline Earnings", .size{1000, 1130}, .order = 15, .ribbon = Hue::Blue});
  PopupAfk& popup = ui.screen;
  Node& banner = AddBanner(ui.body, "events/banner_offline");
  Text(banner, "While you are away:", Left(290, 104, 480, 70), kBody.Sized(46).Left());
  popup.txtCoinInfo = Pill(banner, ResourceIcon(ResourcesType::Coin), Left(220, 10, 320, 72));
  popup.txtExpInfo = Pill(banner, ResourceIcon(ResourcesType::Exp), Left(220, -86, 320, 72));

  popup.txtTime = Text(ui.body, "", Top(0, -500, 900, 80), kButton.Tinted(kGold));
  popup.items.Build(ui.body, Top(0, -690, 900, 270));
  // Lies on the same spot as the tiles, as Refresh shows it only when there is no line to fill
  // them.
  popup.emptyNote =
      Text(ui.body, "Nothing yet. Come back soon!", Top(0, -690, 800, 80), kBody.Tinted(kMist))
          .GetNode();
  // The limits are plain text here, so they must be changed together with the rules of the
  // accrual.
  Text(ui.body, "Claim after 10 minutes. Earnings stop at 16 hours.", Top(0, -870, 900, 50),
       kSmall.Tinted(kMist));

  Node& buttons = Row(ui.body, Bottom(0, 130, 900, 140), 30);
  popup.btnQuickReward = Slab(buttons, "QuickReward", "Quick Reward", Sized(440, 140), Hue::Blue)
                             .SetUpEvent(popup, [] { Screens().popupQuickReward.Open(); });
  popup.btnClaim = Slab(buttons, "ClaimOffline", "Claim", Sized(400, 140), Hue::Green)
                       .SetUpEvent(popup, &PopupAfk::EventClaim);

  hub.popupAfk = popup;
  // CanNormalClaim also enables btnClaim, so the popup is put forward at the start when its button
  // can be used.
  hub.AddUiStart(UiStart::Offline, popup,
                 [] { return DataDynamic::PacksData().AfkData.CanNormalClaim(); });
}

void PopupQuickReward::Build(UiHub& hub) {
  auto ui = Popup<PopupQuickReward>(
      hub, "PopupQuickReward",
      {.title = "Quick Reward", .size{1000, 1080}, .order = 20, .ribbon = Hue::Gold});
  PopupQuickReward& popup = ui.screen;
  Text(AddBanner(ui.body, "events/banner_quick_reward"), "Hours of earnings, right now!",
       Left(290, 0, 480, 220), kBody.Sized(56).Left());
  popup.items.Build(ui.body, Top(0, -610, 900, 270));

  popup.btnAds = AddVideoButton(ui.body, "QuickByAds", Bottom(-220, 140, 400, 160))
                     .SetUpEvent(popup, &PopupQuickReward::ClaimByAds);
  Text(ui.body, "Once a day", Bottom(-220, 266, 400, 56), kBody.Tinted(kMist));
  // The price shown is the constant that the claim checks and takes, so the two cannot differ.
  popup.btnStamina =
      Slab(ui.body, "QuickByStamina", "Claim", Bottom(220, 140, 400, 160), Hue::Green)
          .SetPrice(Inline::Stamina, kStaminaCost)
          .SetUpEvent(popup, &PopupQuickReward::ClaimByStamina);
  popup.txtRemain = Text(ui.body, "", Bottom(220, 266, 400, 56), kBody.Tinted(kMist));
  hub.popupQuickReward = popup;
}

}  // namespace vantor

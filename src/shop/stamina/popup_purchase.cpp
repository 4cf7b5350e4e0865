/*
 * Checks the wallet ahead of a purchase and, when it falls short, opens a popup that leads to the
 * shop. The two `Require` functions take no money: on true the caller still has to charge the
 * price, and on false it should stop, as the popup has been opened.
 */
#include "shop/stamina/popup_purchase.h"

#include "data/data_dynamic.h"
#include "foundations/kit/kit.h"
#include "home/shell/ui_home.h"
#include "shop/offers/sprite_for_ui.h"
#include "shop/page/ui_shop.h"

namespace vantor {

bool RequireCoins(int price) {
  if (DataDynamic::StoreData().CheckEnoughCoins(price)) return true;
  Screens().popupPurchase->Active(/*isCoin=*/true);
  return false;
}

bool RequireGems(int price) {
  if (DataDynamic::StoreData().CheckEnoughGems(price)) return true;
  Screens().popupPurchase->Active(/*isCoin=*/false);
  return false;
}

void PopupPurchase::Build(UiHub& hub) {
  using namespace kit;
  auto ui = Popup<PopupPurchase>(hub, "PopupPurchase", {.title = "INSUFFICIENT", .size{920, 820}});
  ui.screen.title = ui.title;
  Glow(ui.body, Centre(0, 100, 560));
  ui.screen.icon = Icon(ui.body, {}, Centre(0, 110, 320));
  ui.screen.description = Text(ui.body, "", Centre(0, -120, 800, 80), kBody.Sized(48));
  Slab(ui.body, "Go", "Go", Bottom(0, 130, 380, 130))
      .SetUpEvent(ui.screen, &PopupPurchase::EventButtonGo);
  hub.popupPurchase = ui.screen;
}

void PopupPurchase::Active(bool isCoin) {
  title->SetText(isCoin ? "INSUFFICIENT COINS" : "INSUFFICIENT GEMS");
  description->SetText(isCoin ? "Go to purchase Coins" : "Go to purchase Gems");
  icon->SetPicture(isCoin ? SpriteForUI::GetCoinPack(1) : SpriteForUI::GetGemPack(1));
  // This is the base's version without arguments, which the `using` in the class keeps visible.
  // Texts and picture are set first, so the popup does not open with those of the last shortage.
  Active();
}

void PopupPurchase::EventButtonGo() {
  // The popup that asked for the money would otherwise go on covering the shop.
  while (Ui().UiStack().size() > 1) Ui().Remove(*Ui().CurrentUiIs());
  Screens().uiShop->TargetPacks();
  Screens().uiHome->SetPage(kShopPage, /*setDefault=*/true);
}

}  // namespace vantor

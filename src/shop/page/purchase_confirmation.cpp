/*
 * Asks the player to confirm a purchase, then sells. Offer stores what the sale will need and
 * fills the shared widgets through Ask; the button closes the popup and calls the subclass's
 * EventButtonBuy. Each sale checks the price again, as the wallet may have changed while the popup
 * was open.
 */
#include "shop/page/purchase_confirmation.h"

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "foundations/kit/kit.h"
#include "shop/offers/sprite_for_ui.h"
#include "shop/page/ui_shop.h"
#include "shop/reward/ui_reward.h"
#include "shop/stamina/popup_purchase.h"

namespace vantor {

using namespace kit;

// Must run before the first Ask, which writes to the widgets that are set here.
void PurchaseConfirmation::AddWidgets(const ScaffoldParts& ui) {
  title = ui.title;
  const Image& well = Panel(ui.body, Centre(0, 56, 700, 460), kWell);
  Glow(well, Centre(0, 30, 460));
  picture = Icon(well, {}, Centre(0, 44, 280));
  amount = Text(well, "", Bottom(0, 70, 600, 90), kTitle);
  buy = Slab(ui.body, "Buy", "Buy", Bottom(0, 124, 400, 150));
  buy->SetUpEvent(*this, [this] {
    Ui().Remove(*this);
    EventButtonBuy();
  });
}

void PurchaseConfirmation::Ask(std::string_view name, Picture goods, int count,
                               std::string_view priceText) {
  title->SetText(name);
  picture->SetPicture(goods);
  amount->SetText("x" + std::to_string(count));
  buy->SetPrice(priceText);
  Active();
}

void UiShopDaily::Build(UiHub& hub) {
  auto ui = Popup<UiShopDaily>(hub, "UiShopDaily", kStyle);
  ui.screen.AddWidgets(ui);
  hub.uiShopDaily = ui.screen;
}

void UiShopDaily::Offer(DailySlot offered) {
  slot = offered;
  // Serves as the mark of the stock on show; EventButtonBuy compares it with the deadline of that
  // moment.
  stockDeadline = DataDynamic::StoreData().TimeResetDailyStore;
  const DailyGoods goods = DailyGoods::Of(slot);
  Ask(goods.row.Title, ResourceIcon(goods.Line().Type), goods.row.ItemQuantity, goods.PriceText());
}

void UiShopDaily::EventButtonBuy() {
  // With another deadline the slot may hold other goods at another price, so nothing is charged.
  if (stockDeadline != DataDynamic::StoreData().TimeResetDailyStore) {
    return Toast("The daily store has new stock");
  }
  const DailyGoods goods = DailyGoods::Of(slot);
  if (goods.RequirePrice()) goods.Buy();
  // Redraws at once, so that a slot just sold shows its tick without waiting for the next tick of
  // the page.
  Screens().uiShop->RefreshCells();
}

void UiShopCoin::Build(UiHub& hub) {
  auto ui = Popup<UiShopCoin>(hub, "UiShopCoin", kStyle);
  ui.screen.AddWidgets(ui);
  hub.uiShopCoin = ui.screen;
}

void UiShopCoin::Offer(std::size_t pack, int coins) {
  const IapCoinPack& row = DataConstants::IapData().CoinPacks.at(pack);
  // Kept from the offer, so the coins granted are the number that the popup showed.
  coin = coins;
  price = row.GemPrice;
  Ask(row.Title, SpriteForUI::GetCoinPack(pack), coin, PriceText(Inline::Gem, price));
}

void UiShopCoin::EventButtonBuy() {
  if (!RequireGems(price)) return;
  DataDynamic::StoreData().AddGems(-price);
  Grant({{ResourcesType::Coin, coin}});
  ReportTask(TypeMission::BIS, 1);
}

}  // namespace vantor

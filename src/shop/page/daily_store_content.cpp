/*
 * Builds the three daily cells and switches them between on offer and taken. The gift is granted
 * here after a video, while goods go through UiShopDaily, which takes the payment. Both ways end
 * in the flag behind TakenToday, and Refresh reads it to show either the button or the tick.
 */
#include "shop/page/daily_store_content.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/game_link.h"
#include "foundations/screens/ui_hub.h"
#include "shop/offers/sprite_for_ui.h"
#include "shop/page/offer_card.h"
#include "shop/page/purchase_confirmation.h"
#include "shop/reward/ui_reward.h"

namespace vantor {

DailyStoreContent& DailyStoreContent::Build(Node& row, DailySlot slot) {
  using namespace kit;
  const bool isGift = slot == DailySlot::Gift;
  const OfferCard card(row, isGift ? "green" : "blue");
  auto& cell = card.node.Add<DailyStoreContent>(slot);
  cell.title = card.title;
  cell.picture = card.picture;
  cell.amount = card.amount;
  // Shares the button's place, so Refresh must have just one of the two active.
  cell.tick = Icon(card.node, "ui/icons/tick", OfferCard::ButtonPlace()).GetNode();

  if (isGift) {
    card.title.SetText("Daily Gift");
    card.picture.SetPicture(SpriteForUI::GetGemPack(0));
    card.amount.SetText(fmt::format("x{}", DataConstants::IapData().DailyGiftGems));
    cell.button = AddVideoButton(card.node, "DailyGift", OfferCard::ButtonPlace());
    cell.button->SetUpEvent(cell, &DailyStoreContent::EventAds);
    // A gift cell leaves without a sale badge, so its sale reference stays unset.
    return cell;
  }
  // Resource icons fill their box, where the packs' pictures leave a margin.
  card.picture.GetNode().SetScale(0.75f);
  Node& burst = Icon(card.node, "ui/kit/badge_burst", TopRight(-58, -136, 132)).GetNode();
  burst.SetLocalRotation(-12);
  cell.sale = Text(burst, "", Fill(), kSmall.Sized(30)).SetLineSpacing(0.95f);
  // Gift is 0 in DailySlot, so the names are "DailyGoods1" and "DailyGoods2".
  cell.button = Slab(card.node, fmt::format("DailyGoods{}", static_cast<int>(slot)), "",
                     OfferCard::ButtonPlace());
  cell.button->SetUpEvent(cell, &DailyStoreContent::EventButtonDaily);
  return cell;
}

void DailyStoreContent::Refresh() {
  // The gift must be left out: ShowGoods writes to the sale label, which that cell lacks.
  if (slot != DailySlot::Gift) ShowGoods(DailyGoods::Of(slot));
  button->SetActive(!TakenToday(slot));
  tick->SetActive(TakenToday(slot));
}

void DailyStoreContent::ShowGoods(const DailyGoods& goods) {
  title->SetText(goods.row.Title);
  picture->SetPicture(kit::ResourceIcon(goods.Line().Type));
  amount->SetText(fmt::format("x{}", goods.row.ItemQuantity));
  sale->SetText(fmt::format("<size=32>{}%</size> \n OFF", goods.row.SaleOff));
  button->SetPrice(goods.PriceText());
}

void DailyStoreContent::EventAds() {
  if (TakenToday(slot) || !WatchAdvertisement()) return;
  // Set only after the video was watched, so one that is broken off leaves the gift on offer.
  TakenToday(slot) = true;
  Grant({{ResourcesType::Gem, DataConstants::IapData().DailyGiftGems}});
  ReportTask(TypeMission::WA, 1);
  ReportTask(TypeMission::BIS, 1);
  Refresh();
}

void DailyStoreContent::EventButtonDaily() {
  // The flag comes first, so a taken slot cannot open the shortage popup.
  if (!TakenToday(slot) && DailyGoods::Of(slot).RequirePrice()) Screens().uiShopDaily->Offer(slot);
}

}  // namespace vantor

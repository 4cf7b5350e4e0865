/*
 * Puts a coin pack cell on a card and sells it in one of two ways. A cell keeps its index and
 * looks its row up in the catalogue; Refresh then activates either the gem button or the video
 * button, which share one place. A gem press goes on to UiShopCoin, which takes the gems, while a
 * video press grants the coins here.
 */
#include "shop/page/coin_content.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "foundations/screens/ui_hub.h"
#include "shop/offers/sprite_for_ui.h"
#include "shop/page/offer_card.h"
#include "shop/page/purchase_confirmation.h"
#include "shop/reward/ui_reward.h"
#include "shop/stamina/popup_purchase.h"

namespace vantor {

CoinContent& CoinContent::Build(Node& row, std::size_t index) {
  using namespace kit;
  const OfferCard card(row, "gold");
  auto& cell = card.node.Add<CoinContent>(index);
  card.title.SetText(cell.Pack().Title);
  card.picture.SetPicture(SpriteForUI::GetCoinPack(index));
  cell.amount = card.amount;

  // Names count from one: index 0 gives "CoinPack1" and "CoinPack1ByAds".
  const std::string name = fmt::format("CoinPack{}", index + 1);
  cell.buy = Slab(card.node, name, "", OfferCard::ButtonPlace())
                 .SetPrice(Inline::Gem, cell.Pack().GemPrice)
                 .SetUpEvent(cell, &CoinContent::EventButtonIap);
  cell.watch = AddVideoButton(card.node, name + "ByAds", OfferCard::ButtonPlace())
                   .SetUpEvent(cell, &CoinContent::EventButtonAds);
  cell.freeIn = Text(card.node, "", Top(0, -94, 296, 44), kSmall.OneLine());
  return cell;
}

const IapCoinPack& CoinContent::Pack() const { return DataConstants::IapData().CoinPacks[index]; }

int CoinContent::Coins() const {
  return Pack().Multiplier * CoinRate(DataDynamic::ZoneData().ZoneUnlocked);
}

bool CoinContent::IsOfferedForAds() const {
  return Pack().CanCollectByAds && DataDynamic::StoreData().CanResetAdsGem();
}

void CoinContent::Refresh() {
  amount->SetText(std::to_string(Coins()));
  buy->SetActive(!IsOfferedForAds());
  watch->SetActive(IsOfferedForAds());
  // Other packs never reach ShowFreeIn, so their label keeps its empty text.
  if (Pack().CanCollectByAds) ShowFreeIn(*freeIn, DataDynamic::StoreData().GetResetAdsGem());
}

void CoinContent::HideCountdown() { freeIn->SetAlpha(0); }

void CoinContent::EventButtonIap() {
  // The popup keeps the amount worked out here and grants just that.
  if (RequireGems(Pack().GemPrice)) Screens().uiShopCoin->Offer(index, Coins());
}

void CoinContent::EventButtonAds() {
  // The offer is checked first, so a press that can earn nothing starts no video.
  if (!IsOfferedForAds() || !WatchAdvertisement()) return;
  DataDynamic::StoreData().SaveTimeAdsGem();
  Grant({{ResourcesType::Coin, Coins()}});
  ReportTask(TypeMission::WA, 1);
  ReportTask(TypeMission::BIS, 1);
  Refresh();
}

}  // namespace vantor

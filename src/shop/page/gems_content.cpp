/*
 * Shows a gem pack and pays it out, doubled while its first-purchase flag is still set. That saved
 * flag drives both the badge in Refresh and the sum in BuyCompleted.
 */
#include "shop/page/gems_content.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "shop/offers/sprite_for_ui.h"
#include "shop/page/offer_card.h"
#include "shop/reward/ui_reward.h"

namespace vantor {
namespace {

// One flag per pack, at the pack's index; true means that the double payment is still to come.
std::vector<bool>& FirstPurchases() { return DataDynamic::IapData().GemsX2FistPurchase; }

}  // namespace

GemsContent& GemsContent::Build(Node& grid, std::size_t index) {
  using namespace kit;
  const IapPack& pack = DataConstants::IapData().IapGems.at(index);
  const OfferCard card(grid, "purple");
  card.title.SetText(pack.Title);
  card.picture.SetPicture(SpriteForUI::GetGemPack(index));
  card.amount.SetText(std::to_string(pack.iapData.front().Quantity));

  auto& cell = card.node.Add<GemsContent>(index);
  cell.x2Purchase = Icon(card.node, "ui/kit/badge_burst", TopRight(-56, -122, 108)).GetNode();
  cell.x2Purchase->SetLocalRotation(-12);
  Text(cell.x2Purchase, "x2", Fill(), kButton.Sized(44));
  cell.AddOfferButton(card.node, fmt::format("GemPack{}", index + 1), OfferCard::ButtonPlace());
  return cell;
}

void GemsContent::Refresh() { x2Purchase->SetActive(FirstPurchases().at(index)); }

void GemsContent::BuyCompleted() {
  // A copy, so that doubling leaves the catalogue as it is. A line of 80 pays 160 the first time
  // and 80 after that.
  IapData lines = DataConstants::IapData().IapGems[index].iapData;
  if (FirstPurchases().at(index)) {
    for (IapValues& line : lines) line.Quantity *= 2;
  }
  FirstPurchases()[index] = false;
  ReportTask(TypeMission::BIS, 1);
  Grant(lines);
}

}  // namespace vantor

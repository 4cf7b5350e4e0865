/*
 * Builds and runs one row of the daily packs. The saved flag at the row's index decides whether
 * the buttons or the tick show, and a purchase sets it. The reward lines are worked out anew both
 * for showing and for granting, so the two follow the same rule for coins.
 */
#include "shop/time_packs/daily_pack_item.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "shop/offers/sprite_for_ui.h"
#include "shop/reward/ui_reward.h"

namespace vantor {
namespace {

TimePacksData& Today() { return DataDynamic::PacksData().TimePacksData; }

}  // namespace

DailyPackItem& DailyPackItem::Build(Node& rows, std::size_t index) {
  using namespace kit;
  const IapPack& pack = DataConstants::IapData().DailyPacksIAP.at(index);
  Node& row = Panel(rows, Sized(936, kHeight), kTile).GetNode();
  auto& cell = row.Add<DailyPackItem>(index);

  Icon(row, SpriteForUI::GetTimePack(index), Left(112, 4, 190));
  Text(row, pack.Title, TopLeft(440, -42, 440, 52), kBody.Left().OneLine().Tinted(kGold));
  Node& lines = Group(row, "Lines", BottomLeft(440, 84, 440, 124));
  lines.Add<Layout>(Layout::Row(10).Aligned({0, 0.5f}));
  // One tile for each line of the pack, in the same order: Refresh fills the tiles by line index
  // and relies on the counts being equal.
  for (std::size_t i = 0; i < pack.iapData.size(); ++i) {
    cell.tiles.emplace_back(Reward(lines, Sized(124)));
  }

  // Two buttons fill the column exactly: 88 + 4 + 88 = 180.
  const bool hasVideo = index == 0;
  cell.buttons = Column(row, Right(-146, 3, 240, hasVideo ? 180 : 110), 4);
  const Place button = Sized(240, hasVideo ? 88 : 110);
  cell.AddOfferButton(cell.buttons, fmt::format("TimePack{}", index + 1), button);
  if (hasVideo) {
    AddVideoButton(cell.buttons, "TimePackByAds", button)
        .SetUpEvent(cell, &DailyPackItem::EventButtonAds);
  }
  cell.tick = Icon(row, "ui/icons/tick", Right(-146, 3, 130)).GetNode();
  return cell;
}

IapData DailyPackItem::Lines() const {
  // Works on a copy, as multiplying in the shared table would raise the coins again at each
  // refresh.
  IapData lines = DataConstants::IapData().DailyPacksIAP[index].iapData;
  for (IapValues& line : lines) {
    // At a rate of 3, a line of 100 coins becomes 300, while the other resources keep their
    // quantity.
    if (line.Type == ResourcesType::Coin) line.Quantity *= CoinRate(Today().ZoneInDay);
  }
  return lines;
}

void DailyPackItem::Refresh() {
  buttons->SetActive(IsOnOffer());
  tick->SetActive(!IsOnOffer());
  const IapData lines = Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) ShowOfferLine(*tiles[i], lines[i]);
}

bool DailyPackItem::IsOnOffer() const { return !Today().DailyPackData[index]; }

void DailyPackItem::BuyCompleted() {
  // Set before the grant, so that whatever the grant sets off already finds the pack taken.
  Today().DailyPackData[index] = true;
  Grant(Lines());
}

void DailyPackItem::EventButtonAds() {
  // The order matters: for a pack already taken, the test stops before a video is asked for.
  if (IsOnOffer() && WatchAdvertisement()) EventButtonIap();
}

}  // namespace vantor

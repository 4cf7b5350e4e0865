/*
 * Turns the offers table into the shop's catalogue and checks counts and ranges on the way in. The
 * constructor hands each list to a row helper, which calls one reader per row and refuses a list
 * of the wrong length. Limited packs and plain packs share ReadLines for what they grant, while
 * daily goods derive their single line from their kind.
 */
#include "data/tables/iap_container.h"

#include <array>

#include "data/data_constants.h"
#include "data/packs/time_packs_data.h"
#include "data/tables/table_reading.h"

namespace vantor {
namespace {

// OneOf gives a position in this list, which is cast to LimitedPackBGType, so the order must match
// that enum: "Type_2" is at 2, the value of Type_2.
constexpr std::array<std::string_view, 4> kPackLooks = {"Newbie", "Type_1", "Type_2", "Type_3"};
/// What each DailyStoreType grants.
constexpr std::array kDailyGoods = {ResourcesType::CommonKey, ResourcesType::RareKey,
                                    ResourcesType::MagicStone, ResourcesType::BallPiece};
constexpr int kBallBoxes = 3;
constexpr int kCoinPacks = 3;

/// Lines are an object from each resource to its quantity.
IapData ReadLines(const Document& object) {
  IapData lines;
  for (const auto& [name, quantity] : object.Members()) {
    const auto type = EnumFromName<ResourcesType>(name);
    // Must come before the dereference below, which is undefined for an empty optional.
    quantity.Require(type.has_value(), "no such resource");
    lines.push_back({*type, ReadPositive(quantity)});
  }
  object.Require(!lines.empty(), "an offer must grant something");
  return lines;
}

IapLangerPack ReadLimitedPack(const Document& row) {
  return {row["title"].Text(), static_cast<LimitedPackBGType>(row["look"].OneOf(kPackLooks)),
          ReadLines(row["grants"])};
}

IapDailyStore ReadDailyGoods(const Document& row) {
  IapDailyStore goods;
  goods.Title = row["title"].Text();
  goods.Type = ReadEnum<DailyStoreType>(row["type"]);
  // The count enumerator is no kind of goods, so it is refused before Type indexes kDailyGoods.
  row.Require(goods.Type != DailyStoreType::NumberOfTypes, "no such kind of goods");
  // Without "gems" the defaults stand: CollectBy is Coin and Quantity stays 0.
  if (row.Has("gems")) {
    goods.CollectBy = ResourcesType::Gem;
    goods.Quantity = ReadPositive(row["gems"]);
  }
  goods.SaleOff = row["percentOff"].Int(1, 99);
  goods.ItemQuantity = ReadPositive(row["quantity"]);
  goods.iapData = {{kDailyGoods[static_cast<std::size_t>(goods.Type)], goods.ItemQuantity}};
  return goods;
}

IapMonBox ReadBox(const Document& row) {
  return {row["title"].Text(), ReadPositive(row["gems"]), row["newBallPercent"].Int(0, 100),
          ReadPositive(row["pieces"])};
}

IapCoinPack ReadCoinPack(const Document& row) {
  return {row["title"].Text(), ReadPositive(row["multiplier"]), ReadPositive(row["gems"]),
          row.Or("video", false)};
}

IapPack ReadPack(const Document& row) { return {row["title"].Text(), ReadLines(row["grants"])}; }

}  // namespace

const IapContainer& DataConstants::IapData() { return Load<IapContainer>(); }

// The daily store needs one row per DailyStoreType in enum order, so that a kind can serve as an
// index into IapDailyBox.
IapContainer::IapContainer(const Document& table)
    : IapLangerPack(ReadRows(table["limitedPacks"], ReadLimitedPack)),
      IapDailyBox(ReadRowPerKind(table["dailyStore"], kDailyStoreTypeCount, ReadDailyGoods)),
      IapMonBoxs(ReadRows(table["boxes"], kBallBoxes, kBallBoxes, ReadBox)),
      IapGems(ReadRows(table["gemPacks"], ReadPack)),
      DailyPacksIAP(ReadRows(table["timePacks"], 1, TimePacksData::kMostPacks, ReadPack)),
      CoinPacks(ReadRows(table["coinPacks"], kCoinPacks, kCoinPacks, ReadCoinPack)),
      DailyGiftGems(ReadPositive(table["dailyGiftGems"])) {}

}  // namespace vantor

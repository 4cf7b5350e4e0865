/*
 * Works out what a selling slot of the daily store offers and carries out its sale. Of reads the
 * saved stock afresh, RequirePrice must have passed before Buy, and Buy hands the goods to the
 * reward popup. The flags behind TakenToday are the state shared with the store's cells.
 */
#include "shop/page/daily_goods.h"

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "foundations/kit/style.h"
#include "foundations/screens/ui_hub.h"
#include "shop/reward/ui_reward.h"
#include "shop/stamina/popup_purchase.h"

namespace vantor {
namespace {

constexpr int CoinPrice(int zone) { return zone * 100 + 900; }

}  // namespace

// Gives the saved flag itself, so that callers can set it as well as read it.
bool& TakenToday(DailySlot slot) {
  StoreData& store = DataDynamic::StoreData();
  if (slot == DailySlot::Gift) return store.DailyAReward;
  return slot == DailySlot::First ? store.DailyBReward : store.DailyCReward;
}

// Only for First and Second, since any slot but First reads type2.
DailyGoods DailyGoods::Of(DailySlot slot) {
  const StoreData& store = DataDynamic::StoreData();
  const DailyStoreType type = slot == DailySlot::First ? store.type1 : store.type2;
  const IapDailyStore& row =
      DataConstants::IapData().IapDailyBox.at(static_cast<std::size_t>(type));
  // Coin prices follow the zone stored with the stock: zone 3 gives 3 * 100 + 900 = 1200.
  return {slot, row,
          row.CollectBy == ResourcesType::Gem ? row.Quantity : CoinPrice(store.ZoneDailyStore)};
}

std::string DailyGoods::PriceText() const {
  return kit::PriceText(IsPricedInGems() ? kit::Inline::Gem : kit::Inline::Coin, price);
}

bool DailyGoods::RequirePrice() const {
  return IsPricedInGems() ? RequireGems(price) : RequireCoins(price);
}

void DailyGoods::Buy() const {
  // Marked first: paying may run the daily reset, whose fresh slot must stay on offer.
  TakenToday(slot) = true;
  StoreData& wallet = DataDynamic::StoreData();
  IsPricedInGems() ? wallet.AddGems(-price) : wallet.AddCoins(-price);

  UIReward& reward = *Screens().uiReward;
  for (const IapValues& line : row.iapData) {
    reward.AddItem(line.Type, line.Quantity,
                   line.Type == ResourcesType::BallPiece ? DrawUnlockedBall() : kNoBall);
  }
  reward.Active();
  ReportTask(TypeMission::BIS, 1);
}

}  // namespace vantor

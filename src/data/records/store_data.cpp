/*
 * Changes the wallet and sets the store's deadlines. Gems and coins go through AddCurrency, which
 * also reports spending to a task; keys go through AddKeys, which announces the change. For a new
 * day RollDailyStore picks the goods, and SaveTimeDailyStore reopens the cells.
 */
#include "data/records/store_data.h"

#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "data/saturate.h"
#include "engine/math/random.h"

namespace vantor {
namespace {

using game_time::Now;

void AddCurrency(int& balance, int quantity, TypeMission spendingTask) {
  balance = AddToCount(balance, quantity);
  // Widened before the negation, because the lowest int has no positive counterpart.
  if (quantity < 0) ReportTask(spendingTask, Saturate(-std::int64_t{quantity}));
  RefreshHomeIfShown();
}

void AddKeys(int& keys, int quantity) {
  keys = AddToCount(keys, quantity);
  Announce(StateChange::Keys);
}

}  // namespace

void StoreData::AddGems(int quantity) {
  AddCurrency(Gem, quantity, TypeMission::CG);
  if (GameLink::Instance().isAtHome()) Announce(StateChange::GemsAtHome);
}

void StoreData::AddCoins(int quantity) { AddCurrency(Coin, quantity, TypeMission::CC); }

void StoreData::AddMagicStone(int quantity) {
  MagicStone = SaturatingAdd(MagicStone, quantity);
  RefreshHomeIfShown();
}

void StoreData::AddCommonKey(int quantity) { AddKeys(CommonKey, quantity); }
void StoreData::AddRareKey(int quantity) { AddKeys(RareKey, quantity); }
void StoreData::AddEpicKey(int quantity) { AddKeys(EpicKey, quantity); }
void StoreData::AddCrystal(int quantity) { Crystal = AddToCount(Crystal, quantity); }

// Replaces the balance outright, with no task report or home refresh.
void StoreData::SetGems(int quantity) {
  if (quantity >= 0) Gem = quantity;
}

void StoreData::SetCoins(int quantity) {
  if (quantity >= 0) Coin = quantity;
}

void StoreData::RollDailyStore() {
  const int first = Random::Rules().Range(0, kDailyStoreTypeCount);
  // Starting at 1 and wrapping keeps the second kind different from the first: with 6 kinds, first
  // 4 and offset 3 would give kind 1.
  const int offset = Random::Rules().Range(1, kDailyStoreTypeCount);
  type1 = static_cast<DailyStoreType>(first);
  type2 = static_cast<DailyStoreType>((first + offset) % kDailyStoreTypeCount);
  // Kept from the roll, so a zone unlocked later does not change this value until the next one.
  ZoneDailyStore = DataDynamic::ZoneData().ZoneUnlocked;
}

void StoreData::SaveTimeDailyStore() {
  DailyAReward = DailyBReward = DailyCReward = false;
  TimeResetDailyStore = game_time::NextMidnight();
}

// The box waits run from the moment of the call, for 24, 72 or 168 hours, rather than to a
// midnight.
void StoreData::SaveTimeCommonBallBox() { TimeFreeCommonBallBox = Now() + 24 * kTicksPerHour; }
void StoreData::SaveTimeRareBallBox() { TimeFreeRareBallBox = Now() + 72 * kTicksPerHour; }
void StoreData::SaveTimeEpicBallBox() { TimeFreeEpicBallBox = Now() + 168 * kTicksPerHour; }
void StoreData::SaveTimeHeroBox() { TimeResetEpicHeroBox = Now() + 72 * kTicksPerHour; }
void StoreData::SaveTimeAdsGem() { TimeResetAdsGem = game_time::NextMidnight(); }

}  // namespace vantor

#pragma once

#include <cstdint>
#include <vector>

#include "data/game_time.h"
#include "data/kinds/daily_store_type.h"

namespace vantor {

/// The wallet, the daily store and the shop's deadlines. Spending is adding a negative quantity,
/// after the caller has tested the balance.
struct StoreData {
  int Gem = 0;
  int Coin = 0;
  int CommonKey = 0;
  int RareKey = 0;
  int EpicKey = 0;
  int Crystal = 0;
  int MagicStone = 0;
  // These three belong to the save format; no rule reads them.
  int PercentNormal = 0;
  int PercentHero = 0;
  int StackBall = 0;
  int ZoneDailyStore = 0;  ///< The unlocked zone at the last roll, which sets the coin prices.
  DailyStoreType type1 = DailyStoreType::CommonKey;
  DailyStoreType type2 = DailyStoreType::CommonKey;
  Ticks TimeResetDailyStore = 0;
  Ticks TimeFreeCommonBallBox = 0;
  Ticks TimeFreeRareBallBox = 0;
  Ticks TimeFreeEpicBallBox = 0;
  Ticks TimeResetEpicHeroBox = 0;
  Ticks TimeResetAdsGem = 0;
  bool DailyAReward = false;
  bool DailyBReward = false;
  bool DailyCReward = false;
  std::vector<bool> LimitedPacks;  ///< Which limited packs were taken.

  void AddGems(int quantity);
  void AddCoins(int quantity);
  /// Magic stones are the one count that may fall below 0.
  void AddMagicStone(int quantity);
  void AddCommonKey(int quantity);
  void AddRareKey(int quantity);
  void AddEpicKey(int quantity);
  void AddCrystal(int quantity);
  /// A negative value is ignored.
  void SetGems(int quantity);
  void SetCoins(int quantity);
  bool CheckEnoughGems(int quantity) const { return Gem >= quantity; }
  bool CheckEnoughCoins(int quantity) const { return Coin >= quantity; }

  /// Draws two different kinds for the daily store, priced for the unlocked zone.
  void RollDailyStore();
  /// Puts the daily store's three cells back on offer until the next midnight.
  void SaveTimeDailyStore();
  void SaveTimeCommonBallBox();
  void SaveTimeRareBallBox();
  void SaveTimeEpicBallBox();
  void SaveTimeHeroBox();
  void SaveTimeAdsGem();

  bool CanResetDailyStore() const { return game_time::HasPassed(TimeResetDailyStore); }
  bool CanResetCommonBallBox() const { return game_time::HasPassed(TimeFreeCommonBallBox); }
  bool CanResetRareBallBox() const { return game_time::HasPassed(TimeFreeRareBallBox); }
  bool CanResetEpicBallBox() const { return game_time::HasPassed(TimeFreeEpicBallBox); }
  bool CanResetEpicHeroBox() const { return game_time::HasPassed(TimeResetEpicHeroBox); }
  bool CanResetAdsGem() const { return game_time::HasPassed(TimeResetAdsGem); }

  /// Seconds past each deadline: negative while its countdown runs.
  std::int64_t GetResetCommonBallBox() const {
    return game_time::SecondsPast(TimeFreeCommonBallBox);
  }
  std::int64_t GetResetRareBallBox() const { return game_time::SecondsPast(TimeFreeRareBallBox); }
  std::int64_t GetResetEpicBallBox() const { return game_time::SecondsPast(TimeFreeEpicBallBox); }
  std::int64_t GetResetEpicHeroBox() const { return game_time::SecondsPast(TimeResetEpicHeroBox); }
  std::int64_t GetResetAdsGem() const { return game_time::SecondsPast(TimeResetAdsGem); }
  std::int64_t EndOfDayTimes() const { return game_time::SecondsPast(game_time::NextMidnight()); }
};

/// Which gem packs still pay double.
struct Iap {
  std::vector<bool> GemsX2FistPurchase;
};

}  // namespace vantor

#pragma once

namespace vantor {

/// The screens' way to the daily reset and to what the calendar unlocks. It keeps no state.
struct TimeHub {
  static bool CanUnlockNewDay();
  /// Runs the daily reset if a new day has begun. Part of every home refresh.
  static void OnNewDay();
  /// The same for a screen that stays open over midnight: the home is redrawn after a reset.
  static void WatchMidnight();

  /// Whether each of the shop's deadlines has passed.
  static bool CanResetDailyStore();
  static bool CanResetCommonBox();
  static bool CanResetRareBox();
  static bool CanResetEpicBox();
  static bool CanResetEpicHeroBox();
  static bool CanResetAdsGem();
  /// Whether the shop has something free or new: the red dot of its tab.
  static bool CanAdsShop();

  static void Unlock7Days(bool active);
  static void UnlockDailyTask(bool active);
  /// A season that has started is never locked again.
  static void UnlockSeasonPass(bool active);
};

}  // namespace vantor

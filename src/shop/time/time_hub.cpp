/*
 * Passes the screens' questions and orders on to the saved data that holds the answers. The daily
 * reset is asked for before it is run, so calling it again does nothing until the next one is due.
 */
#include "shop/time/time_hub.h"

#include "data/data_dynamic.h"
#include "data/game_link.h"

namespace vantor {

bool TimeHub::CanUnlockNewDay() { return DataDynamic::NewDay().CanResetTime(); }

void TimeHub::OnNewDay() {
  if (CanUnlockNewDay()) DataDynamic::NewDay().ResetTime();
}

void TimeHub::WatchMidnight() {
  // An open countdown calls this every second. Without the early return the home would be redrawn
  // on every beat.
  if (!CanUnlockNewDay()) return;
  OnNewDay();
  RefreshHomeIfShown();
}

bool TimeHub::CanResetDailyStore() { return DataDynamic::StoreData().CanResetDailyStore(); }
bool TimeHub::CanResetCommonBox() { return DataDynamic::StoreData().CanResetCommonBallBox(); }
bool TimeHub::CanResetRareBox() { return DataDynamic::StoreData().CanResetRareBallBox(); }
bool TimeHub::CanResetEpicBox() { return DataDynamic::StoreData().CanResetEpicBallBox(); }
bool TimeHub::CanResetEpicHeroBox() { return DataDynamic::StoreData().CanResetEpicHeroBox(); }
bool TimeHub::CanResetAdsGem() { return DataDynamic::StoreData().CanResetAdsGem(); }

bool TimeHub::CanAdsShop() {
  return CanResetDailyStore() || CanResetCommonBox() || CanResetRareBox() || CanResetEpicBox() ||
         CanResetAdsGem();
}

void TimeHub::Unlock7Days(bool active) { DataDynamic::PacksData().Unlock7Day(active); }

void TimeHub::UnlockDailyTask(bool active) { DataDynamic::PacksData().UnlockDailyTask(active); }

void TimeHub::UnlockSeasonPass(bool active) {
  // False is dropped here, whereas the two calls above hand on either value.
  if (active) DataDynamic::PacksData().UnlockSeasonPass();
}

}  // namespace vantor

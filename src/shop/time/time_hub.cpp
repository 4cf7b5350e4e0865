#include "shop/time/time_hub.h"

#include "data/data_dynamic.h"
#include "data/game_link.h"

namespace vantor {

bool TimeHub::CanUnlockNewDay() { return DataDynamic::NewDay().CanResetTime(); }

void TimeHub::OnNewDay() {
  if (CanUnlockNewDay()) DataDynamic::NewDay().ResetTime();
}

void TimeHub::WatchMidnight() {
  if (!CanUnlockNewDay()) return;
  OnNewDay();
  RefreshHomeIfShown();
}

bool TimeHub::CanAdsShop() {
  const StoreData& store = DataDynamic::StoreData();
  return store.CanResetDailyStore() || store.CanResetCommonBallBox() ||
         store.CanResetRareBallBox() || store.CanResetEpicBallBox() || store.CanResetAdsGem();
}

void TimeHub::Unlock7Days(bool active) { DataDynamic::PacksData().Unlock7Day(active); }

void TimeHub::UnlockDailyTask(bool active) { DataDynamic::PacksData().UnlockDailyTask(active); }

void TimeHub::UnlockSeasonPass(bool active) {
  if (active) DataDynamic::PacksData().UnlockSeasonPass();
}

}  // namespace vantor

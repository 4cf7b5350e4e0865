/*
 * Applies the changes that span several offers, or that need their steps in a set order, to the
 * player's records.
 */
#include "data/packs/packs_data.h"

#include "data/data_dynamic.h"

namespace vantor {

void PacksData::FillData(const PacksData& fresh) {
  GrowthFundData = fresh.GrowthFundData;
  DailyTaskData = fresh.DailyTaskData;
  Pack7DaysData = fresh.Pack7DaysData;
  BeginnerMisionData = fresh.BeginnerMisionData;
  SuperPackData = fresh.SuperPackData;
  // The copied zone is replaced, so the pack's coins follow the zone unlocked now.
  SuperPackData.Zone = DataDynamic::ZoneData().ZoneUnlocked;
  SeasonPassData = fresh.SeasonPassData;
}

void PacksData::UnlockSeasonPass() {
  // This must come first, because ResetTime does nothing while the season is locked.
  SeasonPassData.IsUnlocked = true;
  SeasonPassData.ResetTime();
}

void PacksData::Unlock7Day(bool active) {
  if (active) Pack7DaysData.ResetTime();
  Pack7DaysData.IsUnlocked = active;
  Pack7DaysData.SetDayStatus(0, true);
}

void PacksData::ResetTriggerOpenPopup() {
  Pack7DaysData.IsOpened = false;
  DailyTaskData.IsOpened = false;
  GrowthFundData.IsOpened = false;
  TimePacksData.IsOpened = false;
}

void PacksData::SeasonPassDefault() {
  // ResetData clears the whole season, so it may run only when there are no entries to lose.
  if (SeasonPassData.ItemData.empty()) SeasonPassData.ResetData();
}

}  // namespace vantor

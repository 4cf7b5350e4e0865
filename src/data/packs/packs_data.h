#pragma once

#include "data/packs/afk_data.h"
#include "data/packs/beginner_mission_data.h"
#include "data/packs/daily_task_data.h"
#include "data/packs/growth_fund_data.h"
#include "data/packs/pack_7_days_data.h"
#include "data/packs/season_pass_data.h"
#include "data/packs/super_pack_data.h"
#include "data/packs/time_packs_data.h"

namespace vantor {

/// The player's progress in every offer and event.
struct PacksData {
  vantor::GrowthFundData GrowthFundData;
  vantor::DailyTaskData DailyTaskData;
  vantor::Pack7DaysData Pack7DaysData;
  BeginnerMissionData BeginnerMisionData;
  vantor::SuperPackData SuperPackData;
  vantor::SeasonPassData SeasonPassData;
  vantor::TimePacksData TimePacksData;
  vantor::AfkData AfkData;

  /// Takes a new player's records, except for the time packs and the offline earnings.
  void FillData(const PacksData& fresh);
  /// Starts the season, the first time only.
  void UnlockSeasonPass();
  /// Switches the 7-days event on or off; its clock starts the first time it is switched on.
  void Unlock7Day(bool active);
  void UnlockDailyTask(bool active) { DailyTaskData.IsUnlocked = active; }
  /// Lets each start-up popup open itself once more.
  void ResetTriggerOpenPopup();
  /// Builds the season's entries if there are none.
  void SeasonPassDefault();

  // Each starts one offer or event afresh.
  void ResetDailyTask() { ResetDataDailyTask(); }
  /// Today's tasks from the table, with nothing counted or claimed; the same as the one above.
  void ResetDataDailyTask() { DailyTaskData.ResetData(); }
  void ResetDailyPack() { TimePacksData.ResetDaily(); }
  void ResetGrowthFund() { GrowthFundData.ResetData(); }
  void Reset7DaysMission() { Pack7DaysData.ResetData(); }
  void ResetBeginMission() { BeginnerMisionData.SetNewData(); }
  void ResetSeasonPass() { SeasonPassData.ResetData(); }
};

}  // namespace vantor

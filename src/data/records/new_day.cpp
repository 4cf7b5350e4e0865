/*
 * Compares calendar days to decide whether a daily reset is due, then passes the reset on to the
 * packs, stamina, daily modes and store. CanResetTime stays true until ResetTime or SetTimeDefaut
 * stamps the current moment.
 */
#include "data/records/new_day.h"

#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "data/game_time.h"

namespace vantor {

void NewDay::SetTimeDefaut() { TimeOfTomorrow = game_time::Now(); }

// Only the dates count: a stamp made at 23:59 is outdated two minutes later, one made at 00:01
// lasts until midnight.
bool NewDay::CanResetTime() const {
  return game_time::CalendarDay(game_time::Now()) != game_time::CalendarDay(TimeOfTomorrow);
}

std::int64_t NewDay::GetCurrentTime() const {
  return game_time::SecondsPast(game_time::NextMidnight());
}

void NewDay::ResetTime() {
  // Stamped first, so that a listener that refreshes the home cannot start a second reset.
  SetTimeDefaut();
  PacksData& packs = DataDynamic::PacksData();
  packs.ResetTriggerOpenPopup();
  packs.Pack7DaysData.SetNewDay();
  packs.DailyTaskData.ResetData();
  packs.TimePacksData.ResetDaily();
  packs.AfkData.ResetQuickReward();
  DataDynamic::StaminaData().ResetRemainStamina();
  DataDynamic::DailyModeData().ResetData();
  DataDynamic::StoreData().RollDailyStore();
  DataDynamic::StoreData().SaveTimeDailyStore();
  ReportTask(TypeMission::LI, 1);
}

}  // namespace vantor

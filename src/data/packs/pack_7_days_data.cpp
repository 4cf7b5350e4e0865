/*
 * Runs the 7-days event from a single stored end time and a list of days with their tasks.
 * ResetData builds the days closed, ResetTime fixes the end, and InDay works back from it to tell
 * which days have begun. Whether a day's tab is open is a separate flag, so actions count on
 * closed days while their rewards stay hidden. Tasks find their targets and points through RowOf,
 * whatever order Sort has left them in.
 */
#include "data/packs/pack_7_days_data.h"

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "data/game_time.h"
#include "data/tables/task_tables.h"

namespace vantor {
namespace {

constexpr int kEventDays = 7;
constexpr int kLastOpeningDay = 5;

const TaskDailyInfo& RowOf(int day, const TaskProgress& task) {
  return DataConstants::Pack7DaysData().GetTask(day, task.IndexOfTask);
}

void SetCounts(Task7DaysData& day, TypeMission type, int count) {
  for (TaskProgress& task : day.TaskDailyData) {
    if (task.Type == type) task.CompletedCount = count;
  }
}

}  // namespace

void Pack7DaysData::ResetTime() {
  if (TimeRemain == 0) TimeRemain = game_time::Now() + kEventDays * kTicksPerDay;
}

std::int64_t Pack7DaysData::GetRefreshTime() const { return game_time::SecondsPast(TimeRemain); }

bool Pack7DaysData::InDay(int day) const {
  if (IsTimeUp()) return false;
  // The end lies seven days after the start, so this gives back the starting day. For a start on
  // day 100 the end falls on day 107; day 2 then begins on 102, and days 5 and 6 both on 105.
  const std::int64_t firstDay = game_time::CalendarDay(TimeRemain) - kEventDays;
  return game_time::CalendarDay(game_time::Now()) >= firstDay + std::min(day, kLastOpeningDay);
}

void Pack7DaysData::SetNewDay() {
  if (!IsUnlocked) return;
  // Each call opens one more day, so calling it twice on one date would open two.
  const auto closed = std::ranges::find(TaskData, false, &Task7DaysData::IsUnlocked);
  if (closed != TaskData.end()) closed->IsUnlocked = true;
}

void Pack7DaysData::SetDayStatus(int day, bool open) {
  // An index outside the list is ignored, which makes this harmless before ResetData has filled
  // it.
  if (day >= 0 && day < std::ssize(TaskData)) TaskData[day].IsUnlocked = open;
}

void Pack7DaysData::DoTask(TypeMission type, int quantity) {
  bool reached = false;
  for (int day = 0; day < std::ssize(TaskData); ++day) {
    for (TaskProgress& task : TaskData[day].TaskDailyData) {
      if (task.Type == type) task.CompletedCount = CountAfter(task.CompletedCount, type, quantity);
      reached = reached || task.CompletedCount >= RowOf(day, task).Target;
    }
  }
  // Announced once for all days, after the loops, so a listener that sorts the lists cannot
  // disturb them.
  if (reached) Announce(StateChange::SevenDaysReached);
}

void Pack7DaysData::CheckWinZone() {
  // The newest unlocked zone is not won yet: with zone 4 unlocked, the count becomes 3.
  SetCounts(TaskData.at(0), TypeMission::WZ, DataDynamic::ZoneData().ZoneUnlocked - 1);
  CheckLogin();
}

void Pack7DaysData::CheckLogin() {
  for (int day = 0; day <= kLastOpeningDay && InDay(day); ++day) {
    // The count is set, not added to, so repeated checks on one date change nothing. Day 2 gets a
    // count of 3.
    SetCounts(TaskData.at(day), TypeMission::LI, day + 1);
  }
}

int Pack7DaysData::GetPoint() const {
  // Summed afresh from the claims, independently of the running CurrentPoint.
  int points = 0;
  for (int day = 0; day < std::ssize(TaskData); ++day) {
    for (const TaskProgress& task : TaskData[day].TaskDailyData) {
      if (task.IsClaimed) points += RowOf(day, task).RewardPoint;
    }
  }
  return points;
}

void Pack7DaysData::Sort(int day) {
  SortTasks(TaskData.at(day).TaskDailyData,
            [day](const TaskProgress& task) { return RowOf(day, task).Target; });
}

bool Pack7DaysData::HasClaimable(int day) const {
  const Task7DaysData& tab = TaskData.at(day);
  return tab.IsUnlocked && std::ranges::any_of(tab.TaskDailyData, [day](const TaskProgress& task) {
           return task.CanClaim(RowOf(day, task).Target);
         });
}

bool Pack7DaysData::HasClaimable() const {
  for (int day = 0; day < std::ssize(TaskData); ++day) {
    if (HasClaimable(day)) return true;
  }
  return false;
}

void Pack7DaysData::ResetData() {
  const Pack7DaysDefault& table = DataConstants::Pack7DaysData();
  // A zero end lets ResetTime start the clock again. IsUnlocked and IsOpened keep their values.
  TimeRemain = 0;
  CurrentPoint = 0;
  TaskData.clear();
  for (const Task7DayInfo& day : table.List7Days) {
    TaskData.push_back({.TaskDailyData = FreshTasks(day.TaskDaily)});
  }
  RewardData.assign(table.ListRewards.size(), {});
}

}  // namespace vantor

/*
 * Counts the player's actions on today's tasks and reports each finished task as a further CAT
 * action.
 */
#include "data/packs/daily_task_data.h"

#include "data/data_constants.h"
#include "data/game_link.h"
#include "data/tables/task_tables.h"

namespace vantor {
namespace {

// Looks the row up by IndexOfTask, because Sort moves tasks away from their table positions.
int TargetOf(const TaskProgress& task) {
  return DataConstants::DailyTaskData().DailyTasks.at(task.IndexOfTask).TargetAmount;
}

}  // namespace

void DailyTaskData::DoTask(TypeMission type, int quantity) {
  int completed = 0;
  for (TaskProgress& task : ListDailyTask) {
    // Skipping tasks at their target makes each one complete only once, which also ends the chain
    // of CAT reports. With a target of 3, a count of 2 and a quantity of 5, this call completes
    // the task and the next passes it by.
    if (task.Type != type || task.CompletedCount >= TargetOf(task)) continue;
    task.CompletedCount = SaturatingAdd(task.CompletedCount, quantity);
    if (task.CompletedCount >= TargetOf(task)) ++completed;
  }
  // Reported only now: each report comes straight back here, and its listeners sort the list.
  for (; completed > 0; --completed) {
    Announce(StateChange::DailyTaskReached);
    ReportTask(TypeMission::CAT, 1);
  }
  Announce(StateChange::DailyTasks);
}

void DailyTaskData::ResetData() {
  ListDailyTask = FreshTasks(DataConstants::DailyTaskData().DailyTasks);
}

void DailyTaskData::Sort() { SortTasks(ListDailyTask, TargetOf); }

bool DailyTaskData::HasClaimable() const {
  return std::ranges::any_of(
      ListDailyTask, [](const TaskProgress& task) { return task.CanClaim(TargetOf(task)); });
}

}  // namespace vantor

#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "data/kinds/type_mission.h"
#include "data/saturate.h"

namespace vantor {

/// The player's progress on one daily task or one task of the 7-days event.
struct TaskProgress {
  TypeMission Type = TypeMission::LI;
  int IndexOfTask = 0;  ///< Its table row; the lists themselves are kept in display order.
  int CompletedCount = 0;
  bool IsClaimed = false;

  bool CanClaim(int target) const { return !IsClaimed && CompletedCount >= target; }
};

/// One untouched task for each row of a table.
template <class Row>
std::vector<TaskProgress> FreshTasks(const std::vector<Row>& rows) {
  std::vector<TaskProgress> tasks;
  for (int i = 0; i < std::ssize(rows); ++i) tasks.push_back({rows[i].Type, i});
  return tasks;
}

/// Orders tasks for display: claimable, then open, then claimed, each group in table order.
template <class TargetOf>
void SortTasks(std::vector<TaskProgress>& tasks, TargetOf targetOf) {
  std::ranges::sort(tasks, {}, [&](const TaskProgress& task) {
    const int group = task.IsClaimed ? 2 : task.CanClaim(targetOf(task)) ? 0 : 1;
    return std::pair(group, task.IndexOfTask);
  });
}

/// A long-running count after an action. Zones and levels are reported as the one reached, not as
/// a step; a ball's level may be that of a weaker ball, which must not undo the count.
constexpr int CountAfter(int count, TypeMission type, int quantity) {
  if (type == TypeMission::WZ || type == TypeMission::RL) return quantity;
  if (type == TypeMission::BGL) return std::max(count, quantity);
  return SaturatingAdd(count, quantity);
}

}  // namespace vantor

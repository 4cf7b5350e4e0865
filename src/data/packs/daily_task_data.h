#pragma once

#include <vector>

#include "data/packs/task_progress.h"

namespace vantor {

/// Today's tasks.
struct DailyTaskData {
  bool IsUnlocked = false;
  bool IsOpened = false;  ///< The popup was seen today.
  std::vector<TaskProgress> ListDailyTask;

  /// Counts an action, and reports each task that it completes as an action of its own.
  void DoTask(TypeMission type, int quantity);
  /// Starts every task of the table afresh.
  void ResetData();
  /// Puts the list in display order.
  void Sort();
  bool HasClaimable() const;
};

}  // namespace vantor

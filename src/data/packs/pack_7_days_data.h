#pragma once

#include <cstdint>
#include <vector>

#include "data/packs/task_progress.h"
#include "platform/clock.h"

namespace vantor {

struct Task7DaysData {
  bool IsUnlocked = false;  ///< The day's tab is open.
  std::vector<TaskProgress> TaskDailyData;
};

struct Reward7DaysData {
  bool IsClaimed = false;
};

/// The one-time event of seven days, each with its own tasks, and its point chests. Days count
/// from 0.
struct Pack7DaysData {
  bool IsUnlocked = false;
  bool IsOpened = false;  ///< The popup was seen today.
  Ticks TimeRemain = 0;   ///< The end of the event; 0 before it starts.
  int CurrentPoint = 0;
  std::vector<Task7DaysData> TaskData;
  std::vector<Reward7DaysData> RewardData;

  /// Starts the seven days, the first time only.
  void ResetTime();
  /// Seconds past the end: negative while the event runs.
  std::int64_t GetRefreshTime() const;
  bool IsTimeUp() const { return GetRefreshTime() > 0; }
  /// Whether the popup should open itself at start-up.
  bool CanOpen() const { return IsUnlocked && !IsOpened && !IsTimeUp(); }
  /// Whether the day has begun and the event is not over. The last two days begin together.
  bool InDay(int day) const;

  /// Opens the first day that is still closed.
  void SetNewDay();
  void SetDayStatus(int day, bool open);

  /// Counts an action on every day, open or not.
  void DoTask(TypeMission type, int quantity);
  /// Credits the first day with the zones won before the event, then checks the log-ins.
  void CheckWinZone();
  /// Credits the log-in tasks of every day that has begun.
  void CheckLogin();
  void AddPoint(int points) { CurrentPoint = SaturatingAdd(CurrentPoint, points); }
  /// The points of all claimed tasks.
  int GetPoint() const;

  /// Puts a day's tasks in display order.
  void Sort(int day);
  /// Whether the day, or any day, is open and has a reward waiting.
  bool HasClaimable(int day) const;
  bool HasClaimable() const;

  /// Back to before the event, with the days and chests of the table.
  void ResetData();
};

}  // namespace vantor

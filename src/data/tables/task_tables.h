#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/kinds/resources_type.h"
#include "data/kinds/type_mission.h"

namespace vantor {

class Document;

struct DailyTaskInfo {
  std::string Des;
  TypeMission Type = TypeMission::LI;
  int TargetAmount = 1;
  int RewardAmount = 0;
  bool IsKeyReward = false;  ///< It pays common keys rather than gems.
};

/// The tasks that every day brings.
struct DailyTaskDefault {
  static constexpr std::string_view kFile = "tables/daily_tasks.json";

  explicit DailyTaskDefault(const Document& table);

  std::vector<DailyTaskInfo> DailyTasks;
};

struct TaskDailyInfo {
  std::string Des;
  TypeMission Type = TypeMission::LI;
  int Target = 1;
  int RewardGem = 0;
  int RewardPoint = 0;
  bool HaveProgress = false;  ///< Its row shows a progress bar.
};

struct Task7DayInfo {
  std::vector<TaskDailyInfo> TaskDaily;
};

struct Reward7DaysInfo {
  int PointTarget = 0;
  ResourcesType RewardType = ResourcesType::Coin;
  int Amount = 0;
};

/// The days and point chests of the 7-days event.
struct Pack7DaysDefault {
  static constexpr std::string_view kFile = "tables/seven_days.json";

  explicit Pack7DaysDefault(const Document& table);

  std::vector<Task7DayInfo> List7Days;
  std::vector<Reward7DaysInfo> ListRewards;

  /// The points of all the tasks together.
  int CheckPoint() const;
  const TaskDailyInfo& GetTask(int day, int row) const {
    return List7Days.at(day).TaskDaily.at(row);
  }
};

struct BeginnerMissionInfo {
  std::string Des;
  TypeMission Type = TypeMission::LI;
  int TargetAmount = 1;
  int RewardAmount = 0;
  bool IsRewardCard = false;  ///< It pays pieces of B_1 rather than gems.
};

/// The chain of missions for new players.
struct BeginnerMission {
  static constexpr std::string_view kFile = "tables/beginner_missions.json";

  explicit BeginnerMission(const Document& table);

  std::vector<BeginnerMissionInfo> BeginnerMissions;
};

}  // namespace vantor

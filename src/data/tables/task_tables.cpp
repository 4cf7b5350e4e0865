/*
 * Reads the daily tasks, the 7-days event and the beginner missions. All three pass their rows
 * through ReadAction, which refuses actions and targets that could not be completed. Daily tasks
 * and beginner missions share ReadTask and differ only in their second kind of reward; event tasks
 * also carry points, whose sum limits the chest targets.
 */
#include "data/tables/task_tables.h"

#include "data/data_constants.h"
#include "data/tables/table_reading.h"
#include "data/tables/zone_data.h"
#include "platform/log.h"

namespace vantor {
namespace {

constexpr int kEventDays = 7;
constexpr int kMostPointChests = 8;

/// A task must be one that play can finish.
TypeMission ReadAction(const Document& row) {
  using enum TypeMission;
  const auto type = ReadEnum<TypeMission>(row["action"]);
  row.Require(type != GRB && type != GEB && type != GLB && type != OHB,
              "nothing reports this action");
  // The target must stay below the last zone's number: with 20 zones, 19 is the highest accepted.
  // This check reads the zone table through DataConstants.
  row.Require(type != WZ || row["target"].Int() < DataConstants::ZoneData().ZoneLimit(),
              "winning the last zone is never reported");
  return type;
}

/// A row that pays gems, or else the resource under `otherKey`.
template <class Row>
Row ReadTask(const Document& row, std::string_view otherKey) {
  // The presence of the key decides the reward. If a row has both keys, `otherKey` wins and "gems"
  // is not read.
  const bool paysOther = row.Has(otherKey);
  return {row["text"].Text(), ReadAction(row), ReadPositive(row["target"]),
          ReadPositive(row[paysOther ? otherKey : "gems"]), paysOther};
}

TaskDailyInfo ReadEventTask(const Document& row) {
  const TypeMission type = ReadAction(row);
  const int target = ReadPositive(row["target"]);
  // The last value is HaveProgress: a target of 1 gets no bar, and LI gets none whatever its
  // target.
  return {row["text"].Text(),
          type,
          target,
          ReadPositive(row["gems"]),
          ReadPositive(row["points"]),
          target > 1 && type != TypeMission::LI};
}

}  // namespace

const DailyTaskDefault& DataConstants::DailyTaskData() { return Load<DailyTaskDefault>(); }
const Pack7DaysDefault& DataConstants::Pack7DaysData() { return Load<Pack7DaysDefault>(); }
const BeginnerMission& DataConstants::BeginnerMissionDefault() { return Load<BeginnerMission>(); }

DailyTaskDefault::DailyTaskDefault(const Document& table)
    : DailyTasks(ReadRows(table["tasks"], [](const Document& row) {
        return ReadTask<DailyTaskInfo>(row, "keys");
      })) {}

Pack7DaysDefault::Pack7DaysDefault(const Document& table) {
  // Summed while the days are read, so the days must come before the chests, which use it as their
  // upper limit.
  int allPoints = 0;
  List7Days = ReadRows(table["days"], kEventDays, kEventDays, [&](const Document& tasks) {
    Task7DayInfo day{ReadRows(tasks, ReadEventTask)};
    for (const TaskDailyInfo& task : day.TaskDaily) allPoints += task.RewardPoint;
    return day;
  });
  int target = 0;
  ListRewards = ReadRows(table["chests"], 1, kMostPointChests, [&](const Document& row) {
    // Each chest needs more points than the one before, and none may ask for more than all tasks
    // give. If the tasks give 100 points, targets 20, 50, 100 pass, but a second 20 fails because
    // the range is then 21 to 100.
    target = row["points"].Int(target + 1, allPoints);
    return Reward7DaysInfo{target, ReadEnum<ResourcesType>(row["reward"]),
                           ReadPositive(row["amount"])};
  });
}

BeginnerMission::BeginnerMission(const Document& table)
    : BeginnerMissions(ReadRows(table["missions"], [](const Document& row) {
        return ReadTask<BeginnerMissionInfo>(row, "pieces");
      })) {}

// Adds the points up afresh on each call and logs the sum.
int Pack7DaysDefault::CheckPoint() const {
  int points = 0;
  for (const Task7DayInfo& day : List7Days) {
    for (const TaskDailyInfo& task : day.TaskDaily) points += task.RewardPoint;
  }
  Log::Info("CheckPoint: {}", points);
  return points;
}

}  // namespace vantor

#pragma once

#include <optional>
#include <vector>

#include "data/kinds/type_mission.h"

namespace vantor {

struct BeginnerMissionItemData {
  TypeMission Type = TypeMission::LI;
  int CompletedAmount = 0;
  bool IsClaimed = false;
};

/// The chain of missions for new players, claimed one at a time in table order.
struct BeginnerMissionData {
  bool IsDone = false;
  std::vector<BeginnerMissionItemData> MissionData;

  /// Counts an action on every unclaimed mission, not only the current one.
  void DoTask(TypeMission type, int quantity);
  /// The first unclaimed mission.
  std::optional<int> CurrentMission() const;
  bool CompletedAllTask() const { return !CurrentMission(); }
  /// Starts every mission of the table afresh.
  void SetNewData();
};

}  // namespace vantor

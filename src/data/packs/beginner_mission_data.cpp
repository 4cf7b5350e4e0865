/*
 * Keeps the new-player missions as a list built row by row from the table, in which the first
 * unclaimed entry is the current mission and an empty list counts as all done.
 */
#include "data/packs/beginner_mission_data.h"

#include "data/data_constants.h"
#include "data/packs/task_progress.h"
#include "data/tables/task_tables.h"

namespace vantor {

void BeginnerMissionData::DoTask(TypeMission type, int quantity) {
  for (BeginnerMissionItemData& mission : MissionData) {
    // A claimed mission keeps its final count, while later ones can fill up before their turn.
    if (mission.IsClaimed || mission.Type != type) continue;
    mission.CompletedAmount = CountAfter(mission.CompletedAmount, type, quantity);
  }
}

std::optional<int> BeginnerMissionData::CurrentMission() const {
  const auto open = std::ranges::find(MissionData, false, &BeginnerMissionItemData::IsClaimed);
  if (open == MissionData.end()) return std::nullopt;
  return static_cast<int>(open - MissionData.begin());
}

void BeginnerMissionData::SetNewData() {
  MissionData.clear();
  for (const BeginnerMissionInfo& row : DataConstants::BeginnerMissionDefault().BeginnerMissions) {
    MissionData.push_back({.Type = row.Type});
  }
}

}  // namespace vantor

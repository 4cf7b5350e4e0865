/*
 * Moves the campaign on and announces what a newly unlocked zone opens. AddZone is the path that
 * calls UnlockContentOf; SetZone reports the zone before its target as won but does not call it.
 */
#include "data/records/zone_state.h"

#include <algorithm>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "data/tables/zone_data.h"

namespace vantor {
namespace {

constexpr int kBallsZone = 1;
constexpr int kAbilitiesZone = 2;
constexpr int kDailyModesZone = 16;
constexpr int kFewestZonesListed = 6;
constexpr int kLockedZonesListed = 3;

void UnlockContentOf(int zone) {
  Announce(StateChange::ZoneUnlocked);
  if (zone == GrowthFundData::kUnlockZone) {
    DataDynamic::PacksData().GrowthFundData.SetUnlockPack(true);
  }
  if (zone == kBallsZone) Announce(StateChange::BallsUnlocked);
  if (zone == kAbilitiesZone) Announce(StateChange::AbilitiesUnlocked);
  if (zone == kDailyModesZone) Announce(StateChange::DailyModesUnlocked);
}

}  // namespace

void ZoneState::AddZone() {
  if (Zone >= DataConstants::ZoneData().ZoneLimit()) return;
  // A replayed zone only moves the selection: with zone 5 unlocked, winning 3 selects 4 and leaves
  // WaveReached alone.
  if (Zone != ZoneUnlocked) {
    ZoneUnlocked = std::max(ZoneUnlocked, ++Zone);
    return;
  }
  // Reported before the increment, so the task gets the zone just won.
  if (Zone >= 1) ReportTask(TypeMission::WZ, ZoneUnlocked);
  ZoneUnlocked = ++Zone;
  WaveReached = 0;
  UnlockContentOf(ZoneUnlocked);
}

void ZoneState::SetZone(int zone) {
  ZoneUnlocked = Zone = zone;
  if (zone >= 2) ReportTask(TypeMission::WZ, zone - 1);
}

void ZoneState::SetCurrentZone(int zone) { Zone = std::max(0, std::min(zone, ZoneUnlocked)); }

// With 5 zones unlocked the list shows 6, and with 6 it shows 9 unless the limit is lower.
int ZoneState::GetZoneOnUi() const {
  if (ZoneUnlocked < kFewestZonesListed) return kFewestZonesListed;
  return std::min(ZoneUnlocked + kLockedZonesListed, DataConstants::ZoneData().ZoneLimit());
}

}  // namespace vantor

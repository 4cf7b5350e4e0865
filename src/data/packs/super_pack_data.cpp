/*
 * Opens, times and closes the super pack's twelve-hour window.
 */
#include "data/packs/super_pack_data.h"

#include "data/data_dynamic.h"
#include "data/game_time.h"

namespace vantor {
namespace {

constexpr Ticks kWindowTicks = 12 * kTicksPerHour;

}  // namespace

void SuperPackData::Offer() {
  if (IsPurchased || IsUnlocked) return;
  IsUnlocked = true;
  ResetTime();
}

void SuperPackData::ResetTime() {
  // An end already set is kept, so a repeated call cannot prolong the window or change its zone.
  if (TimeRemain != 0 || !IsUnlocked) return;
  TimeRemain = game_time::Now() + kWindowTicks;
  Zone = DataDynamic::ZoneData().ZoneUnlocked;
}

std::int64_t SuperPackData::GetRefreshTime() const { return game_time::SecondsPast(TimeRemain); }

bool SuperPackData::IsTimeUp() {
  if (GetRefreshTime() > 0) {
    // Without this zero, ResetTime would give the next offer no new end.
    TimeRemain = 0;
    IsUnlocked = false;
  }
  return !IsUnlocked || IsPurchased;
}

}  // namespace vantor

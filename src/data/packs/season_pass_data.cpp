/*
 * Turns points into season levels, prices the rest of a level in gems and tells which prizes can
 * be claimed. UnlockSeasonPass sets IsUnlocked before ResetTime fixes the end, and the time checks
 * all read that end. Claims need ResetData first, as it creates the entries they look up.
 */
#include "data/packs/season_pass_data.h"

#include <algorithm>
#include <cmath>

#include "data/data_dynamic.h"
#include "data/game_time.h"
#include "data/saturate.h"

namespace vantor {
namespace {

constexpr Ticks kSeasonTicks = 31 * kTicksPerDay;
constexpr double kGemsPerPoint = 0.25;

}  // namespace

void SeasonPassData::AddPoint(int amount) {
  CurrentPoint = AddToCount(CurrentPoint, amount);
  if (CurrentLevel == kLevels) {
    // On the top level points only fill the bar, up to 600.
    CurrentPoint = std::min(CurrentPoint, kPointsPerLevel);
    return;
  }
  // At level 3 with 500 points, gaining 800 makes 1300, which gives level 5 and 100 points.
  CurrentLevel = std::min(CurrentLevel + CurrentPoint / kPointsPerLevel, kLevels);
  CurrentPoint %= kPointsPerLevel;
}

void SeasonPassData::AddLevel() {
  CurrentLevel = std::min(CurrentLevel + 1, kLevels);
  CurrentPoint = AddToCount(CurrentPoint, -kPointsPerLevel);
}

int SeasonPassData::GetGemToUnlock() const {
  // lrint takes a half to the even neighbour.
  return static_cast<int>(std::lrint((kPointsPerLevel - CurrentPoint) * kGemsPerPoint));
}

void SeasonPassData::ResetTime() {
  if (TimeRemain == 0 && IsUnlocked) TimeRemain = game_time::Now() + kSeasonTicks;
}

std::int64_t SeasonPassData::GetRefreshTime() const { return game_time::SecondsPast(TimeRemain); }

bool SeasonPassData::IsTimeUp() const {
  if (IsRunning()) return false;
  // This query has a side effect, repeated at each call outside the season.
  DataDynamic::StaminaData().CheckMaxStamina();
  return true;
}

void SeasonPassData::ResetData() {
  *this = {};
  ItemData.resize(kLevels);
}

bool SeasonPassData::CheckCanPremiumClaim(int level) const {
  // IsReached goes first and keeps level 0 away from the lookup, whose at() would throw.
  return IsActived && IsReached(level) && !CheckIsPremiumClaimed(level);
}

bool SeasonPassData::CheckIsPremiumClaimed(int level) const {
  return IsActived && ItemData.at(level - 1).IsPremiumClaimed;
}

bool SeasonPassData::CheckHaveClaimItem() const {
  for (int level = 1; level <= CurrentLevel; ++level) {
    if (CheckCanFreeClaim(level) || CheckCanPremiumClaim(level)) return true;
  }
  return false;
}

}  // namespace vantor

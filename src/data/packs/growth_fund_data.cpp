/*
 * Starts the two reward tracks from their tables and decides when the fund draws attention to
 * itself.
 */
#include "data/packs/growth_fund_data.h"

#include <algorithm>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/growth_fund_default.h"

namespace vantor {
namespace {

std::vector<GrowthFundItemData> UnclaimedTrack(std::ptrdiff_t rows) {
  std::vector<GrowthFundItemData> track;
  for (int row = 0; row < rows; ++row) track.push_back({.Type = row});
  return track;
}

}  // namespace

// Locking leaves purchases and claims as they are, but unlocking again wipes them through
// ResetData.
void GrowthFundData::SetUnlockPack(bool active) {
  IsUnlocked = active;
  if (active) ResetData();
}

void GrowthFundData::ResetData() {
  const GrowthFundDefault& table = DataConstants::GrowthFundData();
  IsPurchasedIAP1 = IsPurchasedIAP2 = false;
  GrowthFund1Data = UnclaimedTrack(std::ssize(table.GrowthFund1));
  GrowthFund2Data = UnclaimedTrack(std::ssize(table.GrowthFund2));
}

void GrowthFundData::UpdateHaveNoti(int level) {
  const auto& rows = DataConstants::GrowthFundData().GrowthFund1;
  // The flag is only ever raised here, so a level that no row targets leaves an earlier notice
  // standing.
  if (std::ranges::count(rows, level, &GrowthFund1Info::TargetLevel) > 0) HaveNoti = true;
}

// IsUnlocked plays no part here; the zone is tested instead.
bool GrowthFundData::CanOpen() const {
  return DataDynamic::ZoneData().ZoneUnlocked >= kUnlockZone && !IsOpened && !IsDone;
}

}  // namespace vantor

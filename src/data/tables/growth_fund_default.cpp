/*
 * Reads the two reward tracks and tells whether the player has come far enough for a row. Whether
 * a reward was already taken is not looked at here, so callers must check that themselves. A row
 * number outside its track throws.
 */
#include "data/tables/growth_fund_default.h"

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/table_reading.h"
#include "data/tables/zone_data.h"

namespace vantor {
namespace {

constexpr int kMostRows = 10;

GrowthFund1Info ReadLevelRow(const Document& row) {
  return {ReadPositive(row["level"]), ReadPositive(row["gems"])};
}

GrowthFund2Info ReadZoneRow(const Document& row) {
  // A claim needs a zone beyond the target, so the highest target allowed is one below the limit.
  return {.TargetZone = row["zone"].Int(1, DataConstants::ZoneData().ZoneLimit() - 1),
          .CardBallRarity = ReadEnum<Rarity>(row["ballFrame"]),
          .CardBallAmount = ReadPositive(row["ballPieces"]),
          .CardHeroRarity = ReadEnum<Rarity>(row["heroFrame"]),
          .CardHeroAmount = ReadPositive(row["heroPieces"]),
          .CrystalAmount = ReadPositive(row["crystals"]),
          .CoinAmount = ReadPositive(row["coins"])};
}

}  // namespace

const GrowthFundDefault& DataConstants::GrowthFundData() { return Load<GrowthFundDefault>(); }

GrowthFundDefault::GrowthFundDefault(const Document& table)
    : GrowthFund1(ReadRows(table["levelTrack"], 1, kMostRows, ReadLevelRow)),
      GrowthFund2(ReadRows(table["zoneTrack"], 1, kMostRows, ReadZoneRow)) {}

bool GrowthFundDefault::CanClaimGF1(int row) const {
  // Reaching the level is enough: a target of 10 opens at level 10.
  return DataDynamic::PlayerData().Level >= GrowthFund1.at(row).TargetLevel;
}

bool GrowthFundDefault::CanClaimGF2(int row) const {
  // The target zone must be passed: a target of 3 opens at zone 4.
  return DataDynamic::ZoneData().Zone > GrowthFund2.at(row).TargetZone;
}

}  // namespace vantor

/*
 * Reads the season pass levels into two parallel lists, one for the free track and one for the
 * premium track. Each prize takes its picture from a table shared by all levels.
 */
#include "data/tables/season_pass_default.h"

#include <array>

#include "data/data_constants.h"
#include "data/packs/season_pass_data.h"
#include "data/tables/table_reading.h"

namespace vantor {
namespace {

// The order must match SeasonPrizeType, because a position here is cast to it. The same names are
// the keys of "pictures".
constexpr std::array<std::string_view, 10> kPrizeNames = {
    "Gem",       "Coin",      "Crystal",   "MagicStone",   "BlueKey",
    "PurpleKey", "BallPiece", "HeroPiece", "EnergyExtend", "EpicBall"};

/// A prize is written as its kind and its amount.
SeasonPassPrize ReadPrize(const Document& prize, const Document& pictures) {
  const std::vector<Document> parts = prize.Items(2);
  const int kind = parts[0].OneOf(kPrizeNames);
  return {static_cast<SeasonPrizeType>(kind), ReadPositive(parts[1]),
          pictures[kPrizeNames[kind]].Text()};
}

}  // namespace

const SeasonPassDefault& DataConstants::SeasonPassDefault() {
  return Load<vantor::SeasonPassDefault>();
}

SeasonPassDefault::SeasonPassDefault(const Document& table) {
  for (const Document& level : table["levels"].Items(SeasonPassData::kLevels)) {
    FreePrize.push_back(ReadPrize(level["free"], table["pictures"]));
    PremiumPrize.push_back(ReadPrize(level["premium"], table["pictures"]));
    // Checks the free prize just added; EnergyExtend is accepted in the premium list alone.
    level.Require(FreePrize.back().Type != SeasonPrizeType::EnergyExtend,
                  "only the premium track can keep the stamina maximum raised");
  }
}

}  // namespace vantor

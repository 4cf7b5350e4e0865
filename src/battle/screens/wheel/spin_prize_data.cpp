/*
 * Reads the wheel's slices from a table, draws one of them and works out what it pays. Ratios are
 * running upper bounds on a roll of 1 to 100, so a slice's chance is its ratio less the one
 * before.
 */
#include "battle/screens/wheel/spin_prize_data.h"

#include <algorithm>
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/table_reading.h"
#include "engine/math/random.h"

namespace vantor {
namespace {

constexpr std::array<std::string_view, 2> kPrizeTypeNames = {"Coin", "Gem"};
constexpr int kBaseCoins = 150;
constexpr int kCoinsPerZone = 10;
constexpr int kLuckySlice = 1;

}  // namespace

const SpinPrizeData& DataConstants::SpinPrizeData() { return Load<vantor::SpinPrizeData>(); }

SpinPrizeData::SpinPrizeData(const Document& table) {
  int threshold = 0;
  Prizes = ReadRows(table["prizes"], kSlices, kSlices, [&threshold](const Document& row) {
    // The lower limit rises with each row, which keeps the ratios ascending, as the binary search
    // in SliceForRoll needs.
    threshold = row["ratio"].Int(threshold + 1, 100);
    return SpinPrize{static_cast<SpinPrizeType>(row["type"].OneOf(kPrizeTypeNames)),
                     ReadPositive(row["amount"]), threshold};
  });
  table["prizes"].Require(threshold == 100, "the last ratio must be 100");
}

int SpinPrizeData::GetPrizeAmount(int slice) const {
  // With ZoneUnlocked at 3 a coin unit is 150 + 30 = 180, so an amount of 2 pays 360.
  const int coins = kBaseCoins + kCoinsPerZone * DataDynamic::ZoneData().ZoneUnlocked;
  return Prizes.at(slice).Amount * (IsCoin(slice) ? coins : 1);
}

int SpinPrizeData::SliceForRoll(int roll) const {
  // If the first ratios are 30 and 50, a roll of 30 gives slice 0 and 31 gives slice 1.
  return static_cast<int>(std::ranges::lower_bound(Prizes, roll, {}, &SpinPrize::Ratio) -
                          Prizes.begin());
}

int SpinPrizeData::GetRandomItem() const {
  if (Random::Rules().Chance(DataDynamic::AblityData().PercentSpin)) return kLuckySlice;
  return SliceForRoll(Random::Rules().Range(1, 101));
}

}  // namespace vantor

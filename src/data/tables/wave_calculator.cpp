/*
 * Rolls a wave's difficulty, its enemy count and the tier of each enemy from cumulative
 * percentages. The wave type picks a WaveShape, which sets the count range and the tier odds. The
 * chance of a VeryHard wave is kept in hardRatio between calls, so GetWaveType should be called
 * once per wave, whereas the other two rolls leave the calculator unchanged.
 */
#include "data/tables/wave_calculator.h"

#include <algorithm>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/table_reading.h"
#include "data/tables/zone_data.h"

namespace vantor {
namespace {

constexpr int kFirstLateZone = 11;
/// One of the spawn row's six cells stays free for an item.
constexpr int kMostEnemies = 5;

// Entries are running totals: 60, 90, 100 stand for chances of 60, 30 and 10 percent. Ending at
// 100 ensures that Pick finds an entry for any roll up to 100.
std::vector<int> ReadOdds(const Document& list, int count) {
  std::vector<int> odds =
      ReadRows(list, count, count, [](const Document& p) { return p.Int(1, 100); });
  list.Require(std::ranges::is_sorted(odds) && odds.back() == 100, "percentages must rise to 100");
  return odds;
}

// Range leaves out its upper bound, so the 1 added lets `highest` itself come up.
int Roll(int highest) { return Random::Rules().Range(1, highest + 1); }

/// The first entry of cumulative odds that reaches a roll.
int Pick(const std::vector<int>& odds, int roll) {
  // With odds 60, 90, 100, a roll of 60 gives 0 and a roll of 61 gives 1.
  return static_cast<int>(std::ranges::lower_bound(odds, roll) - odds.begin());
}

}  // namespace

// Not const, because GetWaveType changes hardRatio.
WaveCalculator& DataConstants::WaveCalculator() { return Load<vantor::WaveCalculator>(); }

WaveCalculator::WaveCalculator(const Document& table)
    : earlyTypeOdds(ReadOdds(table["earlyTypeOdds"], 3)),
      lateTypeOdds(ReadOdds(table["lateTypeOdds"], 3)) {
  shapes = ReadRowPerKind(table["types"], kWaveTypeNames.size(), [](const Document& row) {
    const int fewest = row["fewest"].Int(1, kMostEnemies);
    return WaveShape{ReadEnum<WaveType>(row["type"]),
                     fewest,
                     row["most"].Int(fewest, kMostEnemies),
                     {ReadOdds(row["twoTiers"], 2), ReadOdds(row["threeTiers"], 3),
                      ReadOdds(row["fourTiers"], 4)}};
  });
}

WaveType WaveCalculator::GetWaveType(int wave) {
  const bool late = DataDynamic::ZoneData().Zone >= kFirstLateZone;
  // Grows on every call, even when the wave number alone decides the type. From 0, an early zone's
  // chance is 5 percent on the first call and 10 on the second.
  hardRatio = std::min(hardRatio + (late ? 10 : 5), 100);
  // Returns without resetting hardRatio, so the chance built up carries over to the next wave.
  if (wave % (late ? 5 : 10) == 0) return WaveType::VeryHard;
  if (Roll(100) <= hardRatio) {
    ResetHardRatio();
    return WaveType::VeryHard;
  }
  return static_cast<WaveType>(Pick(late ? lateTypeOdds : earlyTypeOdds, Roll(100)));
}

int WaveCalculator::GetEnemyCount(WaveType type) const {
  const WaveShape& shape = shapes.at(static_cast<std::size_t>(type));
  return Random::Rules().Range(shape.fewestEnemies, shape.mostEnemies + 1);
}

int WaveCalculator::GetTierEnemy(WaveType type) const {
  const int wave = DataDynamic::ZoneData().Wave;
  // Tiers are stored in the order in which they unlock, so this count also tells that tiers 0 to
  // count - 1 are open.
  const int unlocked = static_cast<int>(
      std::ranges::count_if(DataConstants::ZoneData().CurrentZone().ZoneData,
                            [wave](const EnemyZone& tier) { return tier.TierIsUnlocked(wave); }));
  // Up to two open tiers use entry 0, three use entry 1, and four or more use entry 2.
  const Odds& odds =
      shapes.at(static_cast<std::size_t>(type)).tierOdds[std::clamp(unlocked - 2, 0, 2)];
  // Capping the roll at the last open tier's running total keeps locked tiers out. With one tier
  // open and odds 70, 100, the roll goes from 1 to 70 and always gives tier 0.
  const int highest = odds[std::clamp<int>(unlocked, 1, odds.size()) - 1];
  return Pick(odds, Roll(highest));
}

}  // namespace vantor

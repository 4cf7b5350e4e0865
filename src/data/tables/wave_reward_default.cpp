/*
 * Builds the list of milestone chests from zone and wave numbers alone, and tells whether the
 * player has reached one. The contents come from fixed rules in ReadChest. A chest is known by its
 * index in the ascending list, and both the order check and the claim check compare milestones as
 * pairs of zone and wave. The zone table supplies the limits for both numbers.
 */
#include "data/tables/wave_reward_default.h"

#include <utility>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/table_reading.h"
#include "data/tables/zone_data.h"

namespace vantor {
namespace {

constexpr int kDoubleKeyZone = 20;

/// A chest's contents follow from its milestone.
WaveRewardInfo ReadChest(int zone, const Document& target) {
  const int wave = target.Int(1, DataConstants::ZoneData().GetMaxWave(zone));
  // Grows by 100 per zone: 1000 coins in zone 1, 1400 in zone 5.
  const int coins = zone * 100 + 900;
  switch (wave) {
    case 20:
    case 25:
      return {.TargetZone = zone, .TargetWave = wave, .Gem = 20, .Coin = coins};
    case 35:
      return {.TargetZone = zone, .TargetWave = wave, .Gem = 20, .MagicStone = 1};
    case 40:
      return {.TargetZone = zone, .TargetWave = wave, .Gem = 30, .MagicStone = 1};
    // The only milestone with rare keys: one below zone 20, two from zone 20 on.
    case 50:
      return {.TargetZone = zone,
              .TargetWave = wave,
              .Gem = 20,
              .Coin = coins,
              .RareKey = zone < kDoubleKeyZone ? 1 : 2};
    case 60:
      return {.TargetZone = zone, .TargetWave = wave, .Gem = 50, .MagicStone = 1};
    default:
      target.Fail("a chest at this wave would be empty");
  }
}

// Pairs compare by zone first and by wave only within the same zone, so zone 1 wave 50 comes
// before zone 2 wave 20.
std::pair<int, int> Milestone(const WaveRewardInfo& chest) {
  return {chest.TargetZone, chest.TargetWave};
}

}  // namespace

const WaveRewardDefault& DataConstants::WaveRewardData() { return Load<WaveRewardDefault>(); }

WaveRewardDefault::WaveRewardDefault(const Document& table) {
  for (const Document& row : table["chests"].Items()) {
    const int zone = row["zone"].Int(1, DataConstants::ZoneData().ZoneLimit());
    for (const Document& wave : row["waves"].Items()) {
      const WaveRewardInfo chest = ReadChest(zone, wave);
      // The strict comparison also refuses a milestone listed twice.
      wave.Require(ListWaveRewards.empty() || Milestone(ListWaveRewards.back()) < Milestone(chest),
                   "milestones must ascend");
      ListWaveRewards.push_back(chest);
    }
  }
  // Counts chests rather than rows, since a row may have an empty list of waves.
  table["chests"].Require(Count() > 0, "too few rows");
}

bool WaveRewardDefault::CanClaimReward(int chest) const {
  if (chest < 0 || chest >= Count()) return false;
  const ZoneState& progress = DataDynamic::ZoneData();
  // With zone 3 unlocked and wave 10 reached, every chest of zones 1 and 2 can be claimed, but the
  // one at zone 3 wave 20 can't.
  return Milestone(ListWaveRewards[chest]) <=
         std::pair(progress.ZoneUnlocked, progress.WaveReached);
}

}  // namespace vantor

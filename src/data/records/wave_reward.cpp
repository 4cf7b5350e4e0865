/*
 * Advances the milestone cursor one chest at a time, stopping at the table's count.
 */
#include "data/records/wave_reward.h"

#include <algorithm>

#include "data/data_constants.h"
#include "data/tables/wave_reward_default.h"

namespace vantor {

void WaveReward::NextReward() {
  CurrentReward = std::min(CurrentReward + 1, DataConstants::WaveRewardData().Count());
}

}  // namespace vantor

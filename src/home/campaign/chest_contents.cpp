#include "home/campaign/chest_contents.h"

#include "data/data_constants.h"
#include "data/tables/wave_reward_default.h"

namespace vantor {

std::vector<InfoReward> ChestContents(int chest) {
  const WaveRewardInfo& row = DataConstants::WaveRewardData().ListWaveRewards.at(chest);
  std::vector<InfoReward> lines = {{ResourcesType::Gem, row.Gem},
                                   {ResourcesType::MagicStone, row.MagicStone},
                                   {ResourcesType::Coin, row.Coin},
                                   {ResourcesType::RareKey, row.RareKey}};
  std::erase_if(lines, [](const InfoReward& line) { return line.Quantity <= 0; });
  return lines;
}

}  // namespace vantor

/*
 * Turns a row of the milestone table into reward lines and shows them on four tiles; the chest bar
 * fills its reward popup from the same lines, so both give the same amounts.
 */
#include "home/campaign/chest_contents.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/tables/wave_reward_default.h"
#include "foundations/kit/kit.h"

namespace vantor {

// `chest` counts from zero and has to be a row of the table.
std::vector<InfoReward> ChestContents(int chest) {
  const WaveRewardInfo& row = DataConstants::WaveRewardData().ListWaveRewards.at(chest);
  std::vector<InfoReward> lines = {{ResourcesType::Gem, row.Gem},
                                   {ResourcesType::MagicStone, row.MagicStone},
                                   {ResourcesType::Coin, row.Coin},
                                   {ResourcesType::RareKey, row.RareKey}};
  // A row of 50 gems, no stones, 200 coins and no keys leaves two lines, gems before coins.
  std::erase_if(lines, [](const InfoReward& line) { return line.Quantity <= 0; });
  return lines;
}

ChestLines& ChestLines::Build(Node& row, float tileSide) {
  auto& lines = row.Add<ChestLines>();
  for (auto& cell : lines.cells) cell = kit::Reward(row, kit::Sized(tileSide));
  return lines;
}

void ChestLines::Show(int chest, std::string_view prefix) {
  const std::vector<InfoReward> contents = ChestContents(chest);
  // Tiles beyond the contents are hidden, as they may still hold an earlier chest's amounts.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i]->GetNode().SetActive(i < contents.size());
    if (i >= contents.size()) continue;
    const auto& [type, quantity] = contents[i];
    cells[i]->Show(type, quantity).Amount().SetText(fmt::format("{}{}", prefix, quantity));
  }
}

}  // namespace vantor

#pragma once

#include <string_view>
#include <vector>

namespace vantor {

class Document;

/// One milestone chest: the wave of a zone that earns it, and what it holds.
struct WaveRewardInfo {
  int TargetZone = 0;
  int TargetWave = 0;
  int Gem = 0;
  int MagicStone = 0;
  int Coin = 0;
  int RareKey = 0;
};

/// The milestone chests, in the order in which they are claimed.
struct WaveRewardDefault {
  static constexpr std::string_view kFile = "tables/milestone_chests.json";

  explicit WaveRewardDefault(const Document& table);

  std::vector<WaveRewardInfo> ListWaveRewards;

  int Count() const { return static_cast<int>(ListWaveRewards.size()); }
  /// Whether there is such a chest and the player has reached its milestone.
  bool CanClaimReward(int chest) const;
};

}  // namespace vantor

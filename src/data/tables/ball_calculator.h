#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data/tables/ball_default.h"

namespace vantor {

/// The kills that each run level takes, and the rarity odds fitted to the equipped set.
struct BallCalculator {
  static constexpr std::string_view kFile = "tables/run_levels.json";

  explicit BallCalculator(const Document& table);

  int LuckyCount = 0;          ///< Grows with every ordinary roll; never saved.
  std::vector<int> LevelBall;  ///< The EXP needed to leave each run level, from level 0.
  std::vector<LogicBall> DataLogicBall;

  /// The run EXP needed at a run level, less while the run holds the EXP powerup.
  int GetMaxExp(int currentLevel) const;

  /// Rebuilds the odds, sharing the chances of the absent rarities among the given ones.
  void SetDataLogic(std::span<const Rarity> rarities);
  /// One roll over the odds; now and then luck grants the rarest outright.
  Rarity GetBallRarity();
  /// The distinct rarities of some kinds, in order of first appearance.
  static std::vector<Rarity> CurrentListRarity(std::span<const BallType> kinds);
};

}  // namespace vantor

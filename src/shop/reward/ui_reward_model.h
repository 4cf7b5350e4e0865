#pragma once

#include <vector>

#include "data/kinds/ball_type.h"
#include "data/kinds/hero_type.h"
#include "data/kinds/resources_type.h"

namespace vantor {

/// The ball of a line that names none. Pieces and epic balls without one have theirs drawn.
inline constexpr BallType kNoBall = BallType::NumberOfTypes;

/// One line of a reward.
struct UIRewardItemData {
  ResourcesType Type = ResourcesType::Coin;
  int Amount = 0;
  vantor::BallType BallType = kNoBall;
};

/// The lines of one reward, and what crediting them means.
class UIRewardModel {
 public:
  /// Joins a line of the same kind. Pieces of no ball replace any that are still to be drawn.
  void AddItem(ResourcesType type, int amount, BallType ballType = kNoBall);
  /// Turns the pieces and epic balls that name no ball into lines that do.
  void DrawBalls();
  /// Adds every line to the player's records.
  void ClaimRewards() const;

  /// In the order first added.
  const std::vector<UIRewardItemData>& Lines() const { return ItemData; }

  /// Who receives hero pieces: the first hero that is still locked, or else the one in use.
  static HeroType RewardedHero();

 private:
  void DrawEpicBall();

  std::vector<UIRewardItemData> ItemData;
  int undrawnPieces = 0;
  int undrawnEpicBalls = 0;
};

/// One of the player's unlocked balls, each as likely as the next.
BallType DrawUnlockedBall();

}  // namespace vantor

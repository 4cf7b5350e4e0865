#pragma once

#include <array>
#include <vector>

#include "data/kinds/ball_type.h"
#include "data/kinds/rarity.h"
#include "data/kinds/status.h"

namespace vantor {

/// One ball of the player's collection.
struct BallValue {
  static constexpr int kMaxLevel = 50;

  BallType Type = BallType::B_0;
  vantor::Status Status = vantor::Status::Lock;
  int Level = 1;
  int BallPiece = 0;

  /// The damage shown for the ball at its level.
  int GetDamage() const;
  /// Does nothing at the highest level.
  void UpgradeLevel();
};

/// The five kinds that a run draws its special balls from. Their levels live in the collection.
using BallSet = std::array<BallType, 5>;

inline constexpr BallSet kStartingBallSet = {BallType::B_1, BallType::B_2, BallType::B_3,
                                             BallType::B_4, BallType::B_5};

/// The ball collection and the three sets that can be equipped.
struct BallData {
  static constexpr int kSets = 3;

  std::vector<BallValue> Balls;  ///< One per kind, in the order of BallType.
  std::array<BallSet, kSets> ListCombo = {kStartingBallSet, kStartingBallSet, kStartingBallSet};

  /// Null for a marker such as NullBall.
  BallValue* GetBall(BallType type);
  const BallValue* GetBall(BallType type) const;
  int GetLevel(BallType type) const { return Owned(type).Level; }
  Status GetStatus(BallType type) const { return Owned(type).Status; }
  /// The pieces collected towards the next upgrade.
  int GetProgess(BallType type) const { return Owned(type).BallPiece; }
  bool IsUnlocked(BallType type) const;
  /// The collectable kinds with that status.
  std::vector<BallType> GetBalls(Status status) const;

  /// The set in use.
  const BallSet& BallEquip() const;
  /// Whether the set in use holds the kind, at that level or higher.
  bool CheckComboContainBall(BallType type, int level) const;
  /// The distinct rarities of the set in use, in slot order.
  std::vector<Rarity> ListBallRarity() const;

  void AddPieceBall(BallType type, int quantity);
  void SetPieceBall(BallType type, int quantity);
  void UnlockBall(BallType type);
  /// The developer's unlock: the pieces stay, no task counts it, and a level of 0 becomes 1.
  void UnLockBall(BallType type);
  /// Raises the level and takes the pieces; the caller takes the coins.
  void UpgradeBall(BallType type, int pieces);
  /// Puts a kind into a slot of one of the three sets.
  void SwapCardBall(int set, BallType type, int slot) { ListCombo.at(set).at(slot) = type; }
  void ResetBallToDefault() { ListCombo.fill(kStartingBallSet); }
  /// Takes every piece away.
  void ClearBallData();

  // Tools for making the new player's collection while the game is built; nothing in play calls
  // them.
  /// One record per row of the ball table, at level 1, with only the starting five unlocked.
  void CreateBalls();
  /// Every set gets the first five unlocked kinds of the collection, the plain ball left out.
  void CreateListPlayerBall();
  /// Every set gets the kinds B_1 to B_5, in order.
  void SetComboDefault();

 private:
  BallValue& Owned(BallType type) { return Balls.at(static_cast<std::size_t>(type)); }
  const BallValue& Owned(BallType type) const { return Balls.at(static_cast<std::size_t>(type)); }
};

}  // namespace vantor

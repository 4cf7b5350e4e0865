#pragma once

#include <cstdint>
#include <vector>

#include "platform/clock.h"

namespace vantor {

/// The season pass: a ladder of levels, counted from 1, with a free and a premium prize on each.
struct SeasonPassData {
  static constexpr int kLevels = 30;
  static constexpr int kPointsPerLevel = 600;

  struct SeasonPassItemData {
    bool IsFreeClaimed = false;
    bool IsPremiumClaimed = false;
  };

  bool IsUnlocked = false;
  bool IsActived = false;  ///< The premium track is owned.
  int CurrentLevel = 1;
  int CurrentPoint = 0;
  Ticks TimeRemain = 0;                      ///< The end of the season; 0 before it starts.
  std::vector<SeasonPassItemData> ItemData;  ///< Entry i is level i + 1.

  void AddPoint(int amount);
  /// Raises the level by one and takes a level's points, as far as there are any.
  void AddLevel();
  /// The price of the rest of the current level.
  int GetGemToUnlock() const;

  /// Starts the season's 31 days, once it is unlocked and the first time only.
  void ResetTime();
  /// Seconds past the end: negative while the season runs.
  std::int64_t GetRefreshTime() const;
  bool IsRunning() const { return GetRefreshTime() <= 0; }
  /// The opposite of IsRunning; outside the season it also takes back the higher stamina maximum.
  bool IsTimeUp() const;
  /// Back to before the season.
  void ResetData();

  bool CheckCanFreeClaim(int level) const { return IsReached(level) && !CheckIsFreeClaimed(level); }
  bool CheckCanPremiumClaim(int level) const;
  /// Whether the level is the next one, which can be bought.
  bool CheckCanUnlockLevel(int level) const {
    return level <= kLevels && level == CurrentLevel + 1;
  }
  bool CheckIsFreeClaimed(int level) const { return ItemData.at(level - 1).IsFreeClaimed; }
  bool CheckIsPremiumClaimed(int level) const;
  bool CheckHaveClaimItem() const;

 private:
  bool IsReached(int level) const { return level >= 1 && level <= CurrentLevel; }
};

}  // namespace vantor

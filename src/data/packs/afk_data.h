#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace vantor {

/// The coins and EXP that accrue while the player is away, and today's quick rewards.
struct AfkData {
  static constexpr int kQuickRewardsPerDay = 3;

  bool IsWatchedAds = false;
  int QuickRewardRemain = kQuickRewardsPerDay;
  Ticks StartTime = 0;  ///< 0 until the first accrual starts.
  Ticks EndTime = 0;    ///< When the accrual was last brought up to date.
  Ticks TotalAfkTime = 0;
  // The fractions left over from the last claim.
  float Coin = 0;
  float Exp = 0;
  float BallCard = 0;

  static int CoinsPerHour(int zone) { return 450 + 50 * zone; }
  static int ExpPerHour(int zone) { return 170 + 30 * zone; }

  /// Starts a new accrual now.
  void ResetAfk();
  /// The accrued ticks as of the last update. It starts an accrual that has not begun.
  Ticks GetAfkTime();
  /// Whether the accrual has reached its cap of 16 hours.
  bool IsMaxAfkTime();
  /// Brings the accrual up to now.
  void UpdateEndTime();
  /// The accrued seconds, up to the cap.
  std::int64_t GetTotalTime();
  /// Whether the accrual has run for the ten minutes that a claim needs.
  bool CanNormalClaim() const;

  /// What so many minutes are worth at that unlocked zone, with the fraction left over last time.
  float GetCoin(int zone, float minutes) const;
  float GetExp(int zone, float minutes) const;
  float GetBallCard(int zone, float minutes) const;
  /// Each returns the whole part and keeps the fraction for next time.
  int ClaimCoin(float amount);
  int ClaimExp(float amount);
  int ClaimCard(float amount);

  /// Uses up one of today's quick rewards.
  void UpdateRemaining();
  void ResetQuickReward();
};

}  // namespace vantor

/*
 * Measures how long the player has been away and turns that time into coins, experience and ball
 * cards. The Get methods add what has accrued to the fraction left over from before; the Claim
 * methods pay out whole units and keep the new fraction.
 */
#include "data/packs/afk_data.h"

#include <algorithm>
#include <cmath>

#include "data/game_time.h"
#include "data/saturate.h"

namespace vantor {
namespace {

constexpr Ticks kCapTicks = 16 * kTicksPerHour;
constexpr Ticks kShortestClaimTicks = 10 * kTicksPerMinute;

float Accrued(float perHour, float minutes) { return minutes / 60.f * perHour; }

// An amount of 12.75 pays 12 and leaves 0.75 for the next claim.
int TakeWhole(float amount, float& fraction) {
  const float whole = std::floor(amount);
  fraction = amount - whole;
  return static_cast<int>(whole);
}

}  // namespace

void AfkData::ResetAfk() { StartTime = game_time::Now(); }

Ticks AfkData::GetAfkTime() {
  // Without a start time, both ends are set to now, so the first stretch is zero.
  if (StartTime <= 0) StartTime = EndTime = game_time::Now();
  return EndTime - StartTime;
}

bool AfkData::IsMaxAfkTime() {
  TotalAfkTime = GetAfkTime();
  return TotalAfkTime >= kCapTicks;
}

void AfkData::UpdateEndTime() {
  // At the cap the end time stays put until the start is reset.
  if (!IsMaxAfkTime()) EndTime = game_time::Now();
}

std::int64_t AfkData::GetTotalTime() {
  // The call refreshes TotalAfkTime before the other branch reads it.
  return (IsMaxAfkTime() ? kCapTicks : TotalAfkTime) / kTicksPerSecond;
}

bool AfkData::CanNormalClaim() const {
  return StartTime > 0 && game_time::Now() - StartTime >= kShortestClaimTicks;
}

float AfkData::GetCoin(int zone, float minutes) const {
  return Accrued(static_cast<float>(CoinsPerHour(zone)), minutes) + Coin;
}

float AfkData::GetExp(int zone, float minutes) const {
  return Accrued(static_cast<float>(ExpPerHour(zone)), minutes) + Exp;
}

float AfkData::GetBallCard(int zone, float minutes) const {
  // Whole division: zones below 10 give 0.5 cards an hour, and zone 23 gives 2.
  const float perHour = 0.5f * static_cast<float>(std::max(1, zone / 5));
  return Accrued(perHour, minutes) + std::max(0.f, BallCard);
}

int AfkData::ClaimCoin(float amount) { return TakeWhole(amount, Coin); }
int AfkData::ClaimExp(float amount) { return TakeWhole(amount, Exp); }
int AfkData::ClaimCard(float amount) { return TakeWhole(amount, BallCard); }

void AfkData::UpdateRemaining() { QuickRewardRemain = AddToCount(QuickRewardRemain, -1); }

void AfkData::ResetQuickReward() {
  IsWatchedAds = false;
  QuickRewardRemain = kQuickRewardsPerDay;
}

}  // namespace vantor

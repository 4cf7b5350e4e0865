/*
 * Keeps stamina and its recovery deadline in step. Changes of Quantity or MaxStamina here end in
 * MatchRecoveryToQuantity, which clears the deadline when stamina is full and starts one when
 * there is none. CatchUp turns elapsed time into points through QuantityRecoveredEnergy and
 * RecoverEnergy.
 */
#include "data/records/stamina_data.h"

#include <algorithm>

#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "data/game_time.h"
#include "data/saturate.h"

namespace vantor {
namespace {

constexpr Ticks kRecoveryTicks = 6 * kTicksPerMinute;

}  // namespace

void StaminaData::CheckMaxStamina() {
  const SeasonPassData& season = DataDynamic::SeasonPassData();
  const int max = season.IsActived && season.IsRunning() ? kPremiumMax : kUsualMax;
  if (max == MaxStamina) return;
  MaxStamina = max;
  // A new maximum can change whether stamina is full: 30 of 30 becomes 30 of 50, and recovery
  // starts.
  MatchRecoveryToQuantity();
}

void StaminaData::AddEnergy(int quantity) {
  // Time spent full earns nothing, whatever deadline was left over.
  if (IsFull()) TimeToRecovery = 0;
  Quantity = AddToCount(Quantity, quantity);
  MatchRecoveryToQuantity();
  if (quantity < 0) ReportTask(TypeMission::CE, Saturate(-std::int64_t{quantity}));
  RefreshHomeIfShown();
}

void StaminaData::RecoverEnergy(int quantity) {
  // CatchUp passes 0 when stamina is full, so a surplus above the maximum is not cut by the min
  // below.
  if (quantity <= 0) return;
  Quantity = std::min(SaturatingAdd(Quantity, quantity), MaxStamina);
  MatchRecoveryToQuantity();
  Announce(StateChange::StaminaRecovered);
}

void StaminaData::CatchUp() {
  if (CanResetTime()) RecoverEnergy(QuantityRecoveredEnergy());
  // A single due point leaves the old deadline in the past, so it is renewed here.
  if (!IsFull() && CanResetTime()) ResetTimeRecovery();
}

int StaminaData::QuantityRecoveredEnergy() {
  if (IsFull() || TimeToRecovery == 0) return 0;
  const Ticks now = game_time::Now();
  // The added second counts a point as due up to one second early.
  const Ticks elapsed = now + kTicksPerSecond - TimeToRecovery;
  if (elapsed < 0) return 0;
  const std::int64_t periods = elapsed / kRecoveryTicks;
  if (periods == 0) return 1;
  const int missing = MaxStamina - Quantity;
  if (missing < periods) return missing;
  // The part of a period already waited is kept: 13 minutes elapsed are two periods and 1 minute,
  // so the next deadline is 5 minutes away.
  TimeToRecovery = now + kRecoveryTicks - elapsed % kRecoveryTicks;
  return static_cast<int>(periods);
}

float StaminaData::GetProgress() const {
  return std::min(1.f, static_cast<float>(Quantity) / static_cast<float>(MaxStamina));
}

void StaminaData::ResetRemainStamina() {
  RemainByGem = kGemRefillsPerDay;
  RemainByAds = kAdRefillsPerDay;
  Announce(StateChange::RefillsReset);
}

void StaminaData::ResetTimeRecovery() { TimeToRecovery = game_time::Now() + kRecoveryTicks; }

bool StaminaData::CanResetTime() const { return game_time::HasPassed(TimeToRecovery); }

std::int64_t StaminaData::GetRefreshTimeRecovery() {
  if (TimeToRecovery == 0) ResetTimeRecovery();
  return game_time::SecondsPast(TimeToRecovery);
}

void StaminaData::MatchRecoveryToQuantity() {
  if (IsFull()) {
    TimeToRecovery = 0;
    Announce(StateChange::RecoveryStopped);
  } else if (TimeToRecovery == 0) {
    ResetTimeRecovery();
    Announce(StateChange::RecoveryStarted);
  }
}

}  // namespace vantor

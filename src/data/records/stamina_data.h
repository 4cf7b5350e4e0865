#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace vantor {

/// The stamina that runs cost, and its recovery of one point every six minutes.
struct StaminaData {
  static constexpr int kUsualMax = 30;
  static constexpr int kPremiumMax = 50;
  static constexpr int kGemRefillsPerDay = 3;
  static constexpr int kAdRefillsPerDay = 5;
  static constexpr int kRunCost = 10;

  int Quantity = 0;  ///< A grant may take it above the maximum.
  int MaxStamina = kUsualMax;
  int RemainByGem = kGemRefillsPerDay;
  int RemainByAds = kAdRefillsPerDay;
  Ticks TimeToRecovery = 0;  ///< When the next point is due; 0 while stamina is full.

  /// Sets the maximum, which is higher while a season runs and its premium track is owned.
  void CheckMaxStamina();
  /// Grants or spends stamina, and starts or stops the recovery to match.
  void AddEnergy(int quantity);
  /// Adds recovered points, up to the maximum.
  void RecoverEnergy(int quantity);
  /// Credits the points that have come due, and leaves the next deadline in the future.
  void CatchUp();
  /// The points that have come due. After a long absence it also moves the deadline on.
  int QuantityRecoveredEnergy();

  float GetProgress() const;
  bool IsFull() const { return Quantity >= MaxStamina; }
  bool CanPlayGame() const { return Quantity >= kRunCost; }

  void ResetRemainStamina();
  void UpdateRemainGem() { --RemainByGem; }
  void UpdateRemainAds() { --RemainByAds; }

  void ResetTimeRecovery();
  bool CanResetTime() const;
  /// Seconds past the deadline, which is set first if there is none.
  std::int64_t GetRefreshTimeRecovery();

 private:
  void MatchRecoveryToQuantity();
};

}  // namespace vantor

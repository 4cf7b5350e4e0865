#pragma once

#include <string_view>
#include <vector>

#include "powerups/offers/powerup_default.h"

namespace vantor {

/// The odds of an offer, and the pool of powerups that the run may still be offered.
struct PowerupCalculator {
  static constexpr std::string_view kFile = "tables/powerup_odds.json";
  explicit PowerupCalculator(const Document& table);

  /// A type enters it once, and never while it is held.
  std::vector<PowerupType> PowerupInGame;

  /// Starts a run: the odds follow the equipped balls, and the pool holds the basic powerups.
  void Pooling();
  /// Unlocks the powerups of a kind that is about to join the volley for the first time.
  void AddPowerupByBall(BallType kind);
  /// Unlocks whatever the volley's special balls and the held powerups now allow.
  void UnlockForVolley();
  /// Takes a picked type out of the pool, unless the developer's `hackPowerup` is on.
  void UpdateListPowerupInGame(PowerupType type);
  /// A ball of that kind was picked: its powerups grow likelier.
  void UpgradeSpecialRate(BallType kind);

  /// Draws the ball kind that a slot of an offer is for.
  BallType GetPowerupSet();
  /// Draws a slot's rarity.
  PowerupRarity GetRarityPowerup() const;

 private:
  struct SetRate {
    BallType TypeBall{};
    int Ratio = 0;
  };
  struct RarityThreshold {
    PowerupRarity Rarity{};
    int Ratio = 0;
  };

  void Unlock(BallType kind);
  BallType DrawSpecialSet();
  BallType DrawDefaultSet() const;

  /// A row for each equipped ball: the chance that it claims a slot outright.
  std::vector<SetRate> SpecialRate;
  /// Rising thresholds for one roll of 0 to 100.
  std::vector<RarityThreshold> RarityRate;
  int specialRatePerPick = 0;
  /// The weights of the ordinary draw: of each equipped kind in the volley, and of the basic ball.
  int kindWeight = 0;
  int basicWeight = 0;
};

}  // namespace vantor

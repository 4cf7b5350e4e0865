#pragma once

#include "data/kinds/hero_type.h"

namespace vantor {

/// The account: its level and EXP, and the ball set and hero in use.
struct PlayerData {
  int Hp = 0;
  int Damage = 0;
  int Level = 0;
  int Exp = 0;        ///< Collected within the current level.
  int BallCombo = 0;  ///< Which of the three ball sets is in use.
  HeroType TypeHero = HeroType::H1;

  /// The EXP needed to leave a level.
  static int GetMaxEXP(int level);
  int GetMaxEXP() const { return GetMaxEXP(Level); }
  /// How full the EXP bar is, from 0 to 1.
  float GetProgressLevel() const;

  /// The coins and gems paid for reaching a level.
  static int GetRewardCoin(int level);
  static int GetRewardGem(int level);

  /// Adds a run's EXP. The result screen pays for the levels it brings.
  void AddEXP(int quantity);
  /// Adds EXP earned outside a run, and pays for each level it brings at once.
  void AddRewardEXP(int quantity);
  /// Levels up for as long as the EXP suffices.
  void CheckPassEXP();
  /// Changes the level; a rise also opens whatever the new level opens.
  void LevelUpgrade(int amount);
  void SetLevel(int level);

  /// A negative value is ignored.
  void SetDamage(int damage);
  void SetHP(int hp);
};

}  // namespace vantor

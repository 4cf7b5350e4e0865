#pragma once

#include "powerups/hero/player_control.h"

namespace vantor {

/// The hero's progress through a run: EXP, run level, and the picks earned and not yet taken.
/// `Model()` holds the hit points and `Control()` takes requests for what the hero does.
class Player : public BaseView<PlayerModel, PlayerControl> {
 public:
  bool Died() const { return Model().Death(); }
  PlayerState State() const { return Control().State(); }

  int Exp() const { return ownExp; }
  int Level() const { return level; }
  float ProgessExp() const { return static_cast<float>(ownExp) / static_cast<float>(maxExp); }
  /// Ball picks waiting.
  int BallCount() const { return ballCount; }
  /// Powerup picks waiting.
  int ItemPowerup() const { return itemPowerup; }

  /// Whether the turn loop should open the ball pick, or the powerup pick.
  bool SelectBall() const;
  bool SelectPowerUp() const;

  /// Earns one point of EXP.
  void Refesh();
  /// Takes a saved run's progress.
  void SetExp(int exp, int runLevel);
  /// A ball has been picked, which is a step along the EXP table of its own.
  void SetLevelUp();
  void ResetBallCount() { ballCount = 0; }
  void AddItemPowerup(int quantity) { itemPowerup += quantity; }
  void ResetItem() { itemPowerup = 0; }

  void SetAttack() { Control().SetAttack(); }
  /// Cheers at a pick.
  void SetPowerup() { Control().SetGetPowerup(); }

 protected:
  void ResetProgress();

 private:
  void LevelUp(int picks);
  int Threshold() const;
  void ShowProgress() const;

  int ownExp = 0;
  int level = 0;
  int maxExp = 1;
  int ballCount = 0;
  int itemPowerup = 0;
};

}  // namespace vantor

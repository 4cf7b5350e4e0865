#pragma once

#include "board/skills/ball_skill.h"

namespace vantor {

/// The missile ball: it hits twice as hard, and fires a missile at the weakest enemy.
class B6Skill final : public BallSkill {
  void ActiveSkill(Enemy& enemy) override;
  void PassiveLevel4(Enemy&) override { FireRocket(); }
  void PassiveLevel8(Enemy& enemy) override;
  void PassiveLevel12(Enemy&) override { RaiseDamage(50); }
  void FireRocket();
  void Explode3x3(GirdNote* cell) const;

  /// The latest launch's roll, which decides for every missile still in the air.
  bool isX3 = false;
};

/// A ball whose first hits are special, and which then flies on as a basic ball.
class OneShotSkill : public BallSkill {
 protected:
  void OnEnable() override;
  /// What a special hit does, after the damage has been worked out.
  virtual void Discharge() = 0;
  bool IsSpent() const { return countChanagerBall > maxHit; }

 private:
  void ActiveSkill(Enemy& enemy) final;
  void PassiveLevel4(Enemy&) final { maxHit = 2; }

  int countChanagerBall = 0;
  int maxHit = 1;
};

/// The bomb: it blasts the four by four cells round its enemy.
class B11Skill final : public OneShotSkill {
  void OnEnable() override;
  void Discharge() override;
  bool OnDebuffBurn() override { return isBurn; }
  void PassiveLevel8(Enemy&) override { isBurn = true; }
  void PassiveLevel12(Enemy&) override { x2DamageExplotion = true; }

  bool isBurn = false;
  bool x2DamageExplotion = false;
};

/// The assassin: one enormous hit.
class B12Skill final : public OneShotSkill {
  void OnEnable() override;
  void Discharge() override { MultiplyDamage(200); }
  bool OnKill() override { return !IsSpent() && Roll(percentKill); }
  static bool OnX2Damage() { return Roll(25); }
  void PassiveLevel8(Enemy&) override { MultiplyDamage(OnX2Damage() ? 2 : 1); }
  void PassiveLevel12(Enemy&) override { percentKill = 10; }

  float percentKill = 0;
};

}  // namespace vantor

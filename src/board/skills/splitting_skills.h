#pragma once

#include "board/skills/ball_skill.h"

namespace vantor {

struct Template;

/// The drill: it passes through enemies, and with the right powerup splits at the first wall.
class B8Skill final : public BallSkill {
  void OnEnable() override;
  void ActiveSkill(Enemy& enemy) override;
  void ActivePowerupSkill() override;
  bool SetDebuff() override { return Roll(percentDebuffPierce); }
  bool NonIgnoreDamage() const override { return HasPassive(4); }
  bool MiniClone() const override { return whole; }
  void PassiveLevel8(Enemy&) override { percentDebuffPierce = 50; }
  void PassiveLevel12(Enemy&) override { percentDebuffPierce = 100; }

  float percentDebuffPierce = 0;
  bool hasHit = false;
  bool whole = true;
};

/// One half of a split drill.
class BClone final : public BallSkill {
  void OnEnable() override { percentDebuffPierce = 0; }
  BallType SetDefaultType() const override { return BallType::B_8; }
  bool SetDebuff() override { return Roll(percentDebuffPierce); }
  void PassiveLevel4(Enemy&) override { AddDamageOnPercent(50); }
  void PassiveLevel8(Enemy&) override { percentDebuffPierce = 10; }
  void PassiveLevel12(Enemy&) override { percentDebuffPierce = 25; }

  float percentDebuffPierce = 0;
};

/// The splitter: its first hit breaks it into two balls, or three.
class B14Skill final : public BallSkill {
  void OnEnable() override;
  void ActiveSkill(Enemy& enemy) override;
  bool MiniClone() const override { return whole; }
  void PassiveLevel4(Enemy&) override { percentChangerBall = 50; }
  /// A mini ball, or by chance another kind of the equipped set.
  const Template& ChangerBall() const;

  float percentChangerBall = 0;
  bool whole = true;
};

/// A ball that can announce, once in a flight, that two more belong to the volley. No kind carries
/// it.
class BallSplit final : public BallSkill {
 public:
  void SplitBall();

 private:
  void OnEnable() override { canSplit = false; }

  bool canSplit = false;
};

/// A splitter's piece, which may be armed to shed three more.
class MiniBall final : public BallSkill {
 public:
  void SetCanSplit(bool on) { canSplit = on; }

 private:
  void OnEnable() override { canSplit = false; }
  void ActiveSkill(Enemy& enemy) override;

  bool canSplit = false;
};

}  // namespace vantor

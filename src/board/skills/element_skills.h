#pragma once

#include "board/skills/ball_skill.h"

namespace vantor {

enum class Vfx;

/// The fire ball: every hit burns.
class B1Skill final : public BallSkill {
  bool OnDebuffBurn() override { return true; }
  void PassiveLevel4(Enemy& enemy) override;
  void PassiveLevel8(Enemy&) override { MultiplyDamage(2); }
  void PassiveLevel12(Enemy& enemy) override;
};

/// The ice ball: a hit may freeze.
class B2Skill final : public BallSkill {
  void OnEnable() override;
  bool OnDebuffFrozend() override { return isFrozend || Roll(percentFrozen); }
  void PassiveLevel4(Enemy&) override { percentFrozen = 10; }
  void PassiveLevel8(Enemy& enemy) override;
  void PassiveLevel12(Enemy& enemy) override;

  float percentFrozen = 0;
  bool isFrozend = false;
};

/// A ball that fires a beam through every enemy it hits.
class LaserSkill : public BallSkill {
 protected:
  using Beam = void (*)(float damage, Enemy* target, bool debuffStatic);
  /// The `crossing` beam joins in with the right powerup.
  LaserSkill(Beam own, Beam crossing) : own(own), crossing(crossing) {}

 private:
  void OnEnable() override { percentStaic = 0; }
  bool OnDebuffStatic() override { return Roll(percentStaic); }
  void ActiveSkill(Enemy& enemy) override;
  void PassiveLevel4(Enemy& enemy) override;
  void PassiveLevel8(Enemy&) override { percentStaic = 50; }
  void PassiveLevel12(Enemy&) override { MultiplyDamage(2); }

  Beam own;
  Beam crossing;
  float percentStaic = 0;
};

/// The row laser.
class B3Skill final : public LaserSkill {
 public:
  B3Skill();
};

/// The column laser.
class B4Skill final : public LaserSkill {
 public:
  B4Skill();
};

/// The wind ball: it charges the typhoon, and may push its enemy back.
class B5Skill final : public BallSkill {
  void ActiveSkill(Enemy& enemy) override;
  bool PushUp() override { return Roll(percentPushUp); }
  void PassiveLevel4(Enemy&) override { percentPushUp = 100; }
  void PassiveLevel8(Enemy&) override { pushQuantity = 2; }
  void PassiveLevel12(Enemy& enemy) override;

  float percentPushUp = 0;
  int pushQuantity = 0;
  bool pushComlum = false;
};

/// The lava ball: its kills may leave lava behind.
class B7Skill final : public BallSkill {
  void OnEnable() override;
  void PassiveLevel4(Enemy& enemy) override;
  void PassiveLevel8(Enemy&) override { countLava = 4; }
  void PassiveLevel12(Enemy& enemy) override;
  void EnemyKilled(bool kills) override;
  bool OnKill() override { return kill; }
  void SpawnLava(GirdNote& cell) const;

  float percentLava = 0;
  /// The waves that its lava counts as having lived already.
  int countLava = 0;
  /// Once set, it holds for the rest of the flight.
  bool kill = false;
};

/// The lightning ball: each hit calls a bolt down on a random enemy.
class B13Skill final : public BallSkill {
  void OnEnable() override;
  void ActiveSkill(Enemy& enemy) override;
  void PassiveLevel4(Enemy&) override { lightQuanity = 2; }
  void PassiveLevel8(Enemy&) override { percentDebuffParalyze = 50; }
  void PassiveLevel12(Enemy&) override { lightningPlus = true; }
  void CallLightning();
  void LightningPlus();
  void Bolt(Vfx effect, Enemy& enemy) const;

  float percentDebuffParalyze = 0;
  int lightQuanity = 0;
  bool lightningPlus = false;
};

}  // namespace vantor

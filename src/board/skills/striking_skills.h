#pragma once

#include "board/skills/ball_skill.h"

namespace vantor {

/// The basic ball, which grows with the first hero's level.
class B0Skill final : public BallSkill {
  int OwnedLevel() const override;
  int BaseDamage(Enemy& enemy) const override;
};

/// The backstab ball: a hit from above is a deadly one.
class B9Skill final : public BallSkill {
  void ActiveSkill(Enemy& enemy) override;
  int BaseDamage(Enemy& enemy) const override;
  bool OnDebuffBleed() override { return HasPassive(4); }
  void PassiveLevel12(Enemy&) override { MultiplyDamage(Roll(25) ? 2 : 1); }
  void EnemyKilled(bool kills) override;
  void LogDamage() override;
  void DealDamageToNextEnemy(Enemy& enemy) const;
  void KillFrozenEnemy(Enemy& enemy) const;
};

/// The headshot ball: a hit may kill outright.
class B10Skill final : public BallSkill {
  void ActiveSkill(Enemy& enemy) override;
  bool HeadShoot() override { return Roll(percentHeadshot); }
  void PassiveLevel4(Enemy&) override { percentHeadshot = 8; }
  void PassiveLevel8(Enemy&) override { percentHeadshot = 10; }
  void PassiveLevel12(Enemy& enemy) override;

  float percentHeadshot = 0;
};

/// A ball whose damage depends on its enemy's row, and rises on a crowded board.
class RowSkill : public BallSkill {
 protected:
  /// How many enemies make a crowd, before level 12 and from it on.
  RowSkill(int crowd, int crowdAtLevel12) : crowd(crowd), crowdAtLevel12(crowdAtLevel12) {}

  virtual int GetXDamage(int row) const = 0;
  /// Whether the kind's powerup for the hero's state of health raises the base.
  virtual bool HasHealthBonus() const = 0;
  /// Whether the kind's powerup for the first and the last row is held.
  virtual bool Executes() const = 0;

 private:
  void ActiveSkill(Enemy& enemy) final;
  int BaseDamage(Enemy& enemy) const final;
  bool OnKill() final;

  int crowd;
  int crowdAtLevel12;
  /// As counted after this ball's previous hit.
  int enemyQuantity = 0;
};

/// The near-row ball.
class B15Skill final : public RowSkill {
 public:
  B15Skill() : RowSkill(15, 12) {}

 private:
  int GetXDamage(int row) const override { return row == 0 ? 7 : row; }
  bool HasHealthBonus() const override;
  bool Executes() const override;
};

/// The far-row ball.
class B16Skill final : public RowSkill {
 public:
  B16Skill() : RowSkill(5, 8) {}

 private:
  int GetXDamage(int row) const override { return row == 0 ? 1 : 8 - row; }
  bool HasHealthBonus() const override;
  bool Executes() const override;
};

/// The gamble ball: it hits much harder, or heals its enemy first.
class B17Skill final : public BallSkill {
  void ActiveSkill(Enemy& enemy) override;
  bool Loss() const { return Roll(HasPassive(12) ? 25 : 50); }
};

/// The boss slayer.
class B18Skill final : public BallSkill {
  void ActiveSkill(Enemy& enemy) override;
  bool OnDebuffInjury() override { return HasPassive(4) && Roll(50); }
  bool OnDebuffWeak() override { return HasPassive(8) && Roll(50); }
};

/// The critical ball: a hit may be multiplied.
class B19Skill final : public BallSkill {
  void ActiveSkill(Enemy& enemy) override;
  bool OnKill() override { return HasPassive(12) && Roll(10); }
  float PercentCrit(Enemy& enemy) const;
};

/// The healer: each hit gives the hero some HP.
class B20Skill final : public BallSkill {
  void ActiveSkill(Enemy& enemy) override;
};

/// A gentler healer, which no kind carries yet.
class B21Skill final : public BallSkill {
  void ActiveSkill(Enemy& enemy) override;
};

/// A rarer headshot, which no kind carries yet.
class B22Skill final : public BallSkill {
  bool HeadShoot() override { return Roll(level < 4 ? 1 : level < 8 ? 2 : 4); }
};

}  // namespace vantor

#pragma once

#include "board/damage/damage_ball.h"
#include "engine/scene/component.h"

namespace vantor {

class Ball;
class Enemy;
class GirdNote;

/// What makes a ball its kind: how much a hit deals, what happens round it, and what the passives
/// of levels 4, 8 and 12 add. After `Hit` the ball asks the hooks for the flags of its record; a
/// hook that rolls a chance rolls anew each time. By itself it is a ball with no tricks.
class BallSkill : public Component {
 public:
  /// Works out the damage of a hit on that side of an enemy, and sets off the kind's effects.
  void Hit(Enemy& enemy, DamageDir side);
  /// Of the last hit.
  int Damage() const { return damage; }
  /// Runs the skill on its last enemy again, and writes the figures to the log.
  virtual void LogDamage();
  /// The ball table's first-hit multiplier for its kind.
  int GetXFirsDamage() const;
  /// The collectable kind that it stands for.
  virtual BallType SetDefaultType() const;
  /// Hits at that level, in place of the one owned, until the ball is put away. A ball broken off
  /// another takes the level that the breaking gives it.
  void GiveLevel(int given) { level = givenLevel = given; }

  virtual bool OnDebuffBurn() { return false; }
  virtual bool OnDebuffFrozend() { return false; }
  /// Whether a beam of the hit applies Static.
  virtual bool OnDebuffStatic() { return false; }
  /// No hit carries an injury, so enemies never suffer one.
  virtual bool OnDebuffInjury() { return false; }
  virtual bool OnDebuffWeak() { return false; }
  virtual bool OnDebuffBleed() { return false; }
  /// Whether the hit applies Pierce.
  virtual bool SetDebuff() { return false; }
  /// Whether the hit pushes its enemy back.
  virtual bool PushUp() { return false; }
  virtual bool HeadShoot() { return false; }
  /// Whether the hit cannot be blocked.
  virtual bool NonIgnoreDamage() const { return false; }
  /// Hears whether the hit is going to kill.
  virtual void EnemyKilled(bool /*kills*/) {}
  /// Whether the hit kills outright.
  virtual bool OnKill() { return false; }
  /// The ball has touched a wall.
  virtual void ActivePowerupSkill() {}
  /// False once it has broken into other balls, which then report the return point in its place.
  virtual bool MiniClone() const { return true; }

  void OnCreate() override;
  void OnDisable() override { givenLevel = kOwnedLevel; }

 protected:
  /// The damage by level, then the passives that are due, then the hero's damage bonus. A kind does
  /// its own work before or after calling this.
  virtual void ActiveSkill(Enemy& enemy);
  virtual int OwnedLevel() const;
  /// The level given to this ball, or else the owned one.
  int LevelNow() const { return givenLevel == kOwnedLevel ? OwnedLevel() : givenLevel; }
  virtual int BaseDamage(Enemy& enemy) const;
  virtual void PassiveLevel4(Enemy& /*enemy*/) {}
  virtual void PassiveLevel8(Enemy& /*enemy*/) {}
  virtual void PassiveLevel12(Enemy& /*enemy*/) {}

  void CalculateDamage(Enemy& enemy);
  /// Whether the passive of level 4, 8 or 12 is due.
  bool HasPassive(int passiveLevel) const;
  void DamageBonusCalculate();
  void MultiplyDamage(int factor);
  /// Adds a share of the damage so far, truncated.
  void RaiseDamage(int percent);
  /// Adds a share of the base, rounded; halves go to the even neighbour.
  void AddDamageOnPercent(int percent) { AddRoundedShare(damageBase, percent); }
  /// The same with a share of the damage so far.
  void AddTotalDamageOnPercent(int percent) { AddRoundedShare(damage, percent); }
  /// Whether a roll of 1 to 100 is at most `percent`.
  static bool Roll(float percent);

  Ref<Ball> ball;
  /// The enemy of the present hit, and where it stood when the hit began.
  Ref<Enemy> target;
  Ref<GirdNote> targetCell;
  DamageDir damageDir = DamageDir::Left;
  int level = 0;
  int damageBase = 0;
  int damage = 0;

 private:
  static constexpr int kOwnedLevel = 0;

  void AddRoundedShare(int amount, int percent);

  int givenLevel = kOwnedLevel;
};

}  // namespace vantor

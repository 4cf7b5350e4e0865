#pragma once

#include <bitset>
#include <string_view>

#include "engine/scene/component.h"

namespace vantor {

class Enemy;

/// The kinds of step that the turn asks of an enemy.
enum class EnemyPhase { Debuff, Skill, Attack, Move };

/// What one enemy does with its turn, and which of its steps it has reported. As it stands this is
/// the melee pattern: no skill, and a flight at the hero from the end of the board. Every branch of
/// a step must end in `Report`, unless the enemy dies or leaves.
class EnemiesAction : public Component {
 public:
  explicit EnemiesAction(Enemy& enemy);

  /// Its place among those who fly at the hero in this turn.
  int indexOutAttack = 0;

  void Begin(EnemyPhase phase) { reported.reset(static_cast<std::size_t>(phase)); }
  void Report(EnemyPhase phase) { reported.set(static_cast<std::size_t>(phase)); }
  bool Completed(EnemyPhase phase) const { return reported.test(static_cast<std::size_t>(phase)); }

  /// Rolls whether a powerup makes it miss its attack: the first for a shooter, the second for any
  /// other enemy.
  bool IgnoreSkill() const;
  bool IgnoreBlow() const;

  /// A new turn begins.
  virtual void Poolling() {}
  /// Starts its step of the skill phase, and says whether it has used a skill.
  virtual bool ActiveSkill();
  /// Whether it means harm in this turn, which its pose gives away.
  virtual bool TurnAttack() const;
  /// Starts its step of the attack phase.
  virtual void OnAttack();
  /// Whether that step is a shot instead of a flight.
  virtual bool FiresFromExit() const { return false; }
  /// It has moved, or has had its chance to. A move that frost has cost changes nothing about it.
  virtual void MoveDone(bool frozen);

  /// The clip of the attack that is starting.
  virtual std::string_view BeginAttack();
  /// The key frame of that clip.
  virtual void EventAttack() {}
  virtual void OnClipCompleted() { OnCompleted(); }
  /// The attack is over: its clip has ended or its bullet has landed, whichever came first.
  virtual void OnCompleted();
  /// The clip that it loops while it waits.
  virtual std::string_view RestClip() const;

  /// It has reached the hero, and its blow is yet to fall.
  bool OutAttacked() const { return outAttack; }
  void SetOutAtack() { outAttack = true; }

  void OnEnable() override;

 protected:
  Enemy& Self() const { return *enemy; }
  bool IsFrozen() const;
  bool IgnoreAttack() const { return IsFrozen() || !TurnAttack(); }
  /// Whether it stands too near to the hero for a skill, which it then logs.
  bool SkipsSkillAtExit() const;

 private:
  Ref<Enemy> enemy;
  std::bitset<4> reported;
  bool outAttack = false;
};

/// A melee fighter that shows its rage when badly hurt.
class RagingAction final : public EnemiesAction {
 public:
  using EnemiesAction::EnemiesAction;
  void MoveDone(bool frozen) override;
  std::string_view RestClip() const override;

 private:
  /// Whether it is hurt enough to rage while it waits.
  bool CheckHp() const;
};

/// A melee fighter whose skill is only the stone that it turns to after a move.
class GargoyleAction final : public EnemiesAction {
 public:
  using EnemiesAction::EnemiesAction;
  bool ActiveSkill() override;
  bool TurnAttack() const override { return true; }
};

}  // namespace vantor

#pragma once

#include <functional>
#include <span>

#include "enemies/looks/enemy_animation.h"
#include "enemies/skills/enemy_skill.h"
#include "enemies/turns/enemies_action.h"

namespace vantor {

class RoundCounter;

/// One use of a skill.
struct Cast {
  EnemySkill::Operation effect;
  /// Whether the caster waits for it in its threatening pose.
  bool threatens = true;
  std::string_view clip = EnemyClip::kSkill;
  /// It takes effect at the clip's end instead of its key frame.
  bool atClipEnd = false;
  /// It is cast in place of the blow when the caster flies at the hero.
  bool replacesBlow = false;
};

/// Uses its skills in turn, one in every skill phase, until it is near enough to fly at the hero.
class CasterAction : public EnemiesAction {
 public:
  /// The casts must outlive it.
  CasterAction(Enemy& enemy, std::span<const Cast> casts) : EnemiesAction(enemy), casts(casts) {}

  /// While this is set its casts have no effect, and it does not go on to the next.
  void SetCanUSeSkill(bool muted) { canUsedSkill = muted; }

  bool ActiveSkill() override;
  bool TurnAttack() const override;
  std::string_view BeginAttack() override;
  void EventAttack() override;
  void OnClipCompleted() override;

  void OnEnable() override;

 protected:
  /// Asked once in each skill phase in which it can act.
  virtual bool TakeSkillTurn() { return !SkipsSkillAtExit(); }

 private:
  void TakeEffect();

  std::span<const Cast> casts;
  std::size_t next = 0;
  /// What the playing clip is to do.
  const Cast* casting = nullptr;
  bool canUsedSkill = false;
};

/// A boss that shoots from wherever it stands and never flies at the hero.
class ShooterBossAction final : public CasterAction {
 public:
  /// In which turns it shoots.
  enum class Rhythm {
    /// All of them, unless a powerup makes it hesitate in every other.
    Relentless,
    /// Every second, starting with its second.
    Alternate,
    /// Those that follow its coming out of hiding.
    Ambush,
  };

  ShooterBossAction(Enemy& enemy, Rhythm rhythm);

  /// Shifts its rhythm by a turn; a relentless one has a rhythm only while it hesitates.
  void AtackCompleted();

  void Poolling() override;
  bool TurnAttack() const override { return shoot; }
  void OnAttack() override { Report(EnemyPhase::Attack); }
  void MoveDone(bool frozen) override;

  void OnEnable() override;

 private:
  bool TakeSkillTurn() override;

  Rhythm rhythm;
  bool shoot = false;
};

/// Counts its moves down, and fires at zero. At the end of the board it fires instead of flying,
/// and a unit's shot from there is its last.
class CannonAction final : public CasterAction {
 public:
  CannonAction(Enemy& enemy, RoundCounter& counter);

  /// Loads it at once.
  void SetRoundOut() { SetRound(0); }
  /// If it is loaded, fires outside its turn and calls back when the shot lands.
  void EventOutShoot(std::function<void()> landed);

  bool TurnAttack() const override { return round == 0 || IsLastShot(); }
  bool FiresFromExit() const override { return true; }
  void MoveDone(bool frozen) override;
  void OnCompleted() override;

  void OnEnable() override;

 private:
  bool TakeSkillTurn() override;
  bool IsLastShot() const;
  /// Counts a move; after the shot it starts again.
  void AddRound();
  void SetRound(int value);

  Ref<RoundCounter> counter;
  int round = 0;
};

}  // namespace vantor

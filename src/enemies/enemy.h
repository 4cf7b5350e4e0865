#pragma once

#include <functional>

#include "board/idestroy.h"
#include "enemies/debuff.h"
#include "enemies/enemy_control.h"

namespace vantor {

class Ball;
class Collider;
class EnemiesAction;
class EnemyAnimation;
class EnemyEspecially;
class EnemyGauge;
class EnemySkill;
class GirdBoss;
class GirdNote;
struct EnemyRezone;

/// One enemy or boss on the board. It enters, takes hits, steps when its phase asks, and leaves by
/// death or by striking the hero. What it does in a turn is up to its `EnemiesAction`.
class Enemy final : public BaseView<EnemyModel, EnemyControl>, public IDestroy {
 public:
  /// What its template gives it.
  struct Parts {
    Ref<Collider> col;
    Ref<EnemyAnimation> animation;
    Ref<EnemyGauge> gauge;
    Ref<Debuff> debuffControl;
    Ref<EnemySkill> skill;
    Ref<EnemiesAction> enemiesAction;
    /// Only for kinds that hide or turn to stone.
    Ref<EnemyEspecially> enemyEspecially;
  };

  explicit Enemy(EnemyDefine kind);
  void SetParts(Parts value) { parts = std::move(value); }

  /// The cell that it stands on, or a boss's top-left one; none once it has left the board.
  Ref<GirdNote> girdNote;
  Ref<GirdBoss> girdBoss;

  EnemyDefine Type() const { return Model().Type(); }
  bool IsBoss() const { return Model().IsBoss(); }
  bool Died() const { return Model().Died(); }
  /// Alive and still in the battle.
  bool InPlay() const { return !Died() && !Control().HasLeft(); }
  EnemyState State() const { return Control().State(); }
  Vec2 Position() const { return GetNode().Position(); }
  /// Its cell, or once it has left the board the last one that it had.
  GirdNote* LastNote() const { return lastNote.Get(); }
  /// As near to the hero as it can walk.
  bool AtExit() const;
  /// What one of its attacks costs the hero.
  int GetDamage() const { return Model().GetDamage(DebuffControl().IsWeak()); }

  Debuff& DebuffControl() const { return *parts.debuffControl; }
  EnemiesAction& Action() const { return *parts.enemiesAction; }
  EnemyAnimation& Animation() const { return *parts.animation; }
  EnemySkill& Skill() const { return *parts.skill; }
  EnemyEspecially* Especially() const { return parts.enemyEspecially.Get(); }

  // Entering. An `hp` of 0 asks for the HP of the present wave.

  /// Drops onto the cell; a boss takes the block that starts there.
  void Init(GirdNote& note, int hp = 0, std::function<void()> appeared = {});
  /// Springs up on the cell.
  void InitSummon(GirdNote& note, int hp = 0);
  /// Takes the HP and the ailment of a saved run.
  void LoadDataRezone(const EnemyRezone& saved);

  // Hits. The record is copied, so one may serve many victims.

  /// Whether it is hidden or stone to that ball.
  bool IgnoreDamage(const Ball& ball) const;
  /// `eventDeath` is called if this hit kills.
  void TakeDamage(DamageBall info, Ball* ball = nullptr,
                  const std::function<void(Enemy&)>& eventDeath = {});
  void AddHp(int hp);
  /// Kills it without a hit.
  void KillByBoss();
  /// Removes a unit at once and without rewards; a boss stays.
  void KillByReviva();

  // For developers.

  void LogDamage() const;
  /// Hits it for half its maximum HP.
  void SubtrackHp() { TakeDamage(DamageBall(Model().data.HpDefault / 2)); }
  /// Hits it for all its maximum HP.
  void KIll() { TakeDamage(DamageBall(Model().data.HpDefault)); }

  // Steps. Each ends in a report to its action.

  /// Lands at once from any entrance, jump or push, so that a step starts from standing.
  void FinishMotion() { tMove.Complete(); }
  void UnitMove();
  void BossMove();
  /// Attacks, unless a powerup makes it miss its turn.
  void CheckAttack();
  /// Plays its skill where it stands.
  void SetAttack();
  /// Flies at the hero and strikes.
  void OutAttack();
  /// The blow has fallen, and the unit fades out of the battle.
  void UnitOutAttackCompleted();
  /// The blow has fallen, and the boss goes back to its block.
  void BossOutAttackCompleted();
  /// Lets its debuffs tick.
  void UnDebuff();
  /// Slides back up its column by the pushes that it has taken.
  void ActionPushUp();
  /// Gets out from under a landing boss, or is crushed.
  void JumpByBoss();
  /// Takes the pose in which it waits, unless it is busy. It shows whether an attack is coming.
  void SetIdle();

  // Leaving, without rewards.

  /// Fades out first.
  void SetRycecle();
  void SetPoolObject() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void BeginEntrance(GirdNote& note, int hp);
  void FinishEntrance(const std::function<void()>& appeared);
  /// Gives up its place for another, without moving there yet.
  void SetGirdNote(GirdNote& note);
  void SetGirdBoss(GirdBoss& block, bool teleport);
  void RefeshNote();
  void FreeNote();
  /// The one way off the board, safe to take twice.
  void LeaveBoard();
  /// Where it belongs when it stands still.
  Vec2 GetNotePostion() const;

  /// Whether its shield faces the hit.
  bool BlockDirection(const DamageBall& info) const;
  /// Rolls for a critical strike, and returns the damage that it adds.
  int CritDamage(const DamageBall& info);
  /// Takes the hit off its HP, and says whether that kills.
  bool LoseHp(DamageBall& info, int critDamage);
  void ApplyDebuffs(const DamageBall& info);
  void ActionHit();
  /// Dead from now on; `OnDeath` follows late in the frame.
  void SetDeath();
  void OnDeath();

  void BeginMove(Tween motion);
  void SetMotion(Tween motion);
  /// Takes the free cells behind it, one for each push.
  void GetBackNoteNormal(int pushes);
  /// Walks to the place that it has taken.
  void ActionMove(float speedFactor);
  /// Jumps there.
  void ActionRandomMove();
  void Teleport(GirdBoss& block);
  /// Lands from a jump or a teleport.
  void JumCompleted();
  void MoveCompleted(bool frozen);
  /// Its flight has reached the hero.
  void Strike();
  void DealDamage();
  void AttackCompleted();

  Parts parts;
  Ref<GirdNote> lastNote;
  /// Whatever carries it now: its entrance, a walk, a jump or a flight.
  Tween tMove;
  /// Runs while a heal is showing; those that follow it closely show no other.
  Tween tDelayHeal;
};

}  // namespace vantor

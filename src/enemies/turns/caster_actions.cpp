/*
 * Runs the turns of enemies that cast skills or shoot. ActiveSkill decides whether to cast,
 * BeginAttack picks the cast and its clip, and the effect falls at the clip's key frame or its
 * end. The shooter boss and the cannon keep this path and mainly change when a cast is allowed,
 * one by a flag that flips and the other by a countdown of moves. Their OnEnable and MoveDone
 * build on those of the base class.
 */
#include "enemies/turns/caster_actions.h"

#include "battle/level_manager.h"
#include "enemies/enemy.h"
#include "enemies/looks/enemy_gauge.h"
#include "enemies/skills/enemy_bullet.h"
#include "enemies/skills/enemy_especially.h"
#include "platform/log.h"
#include "powerups/powerup_hub.h"

namespace vantor {
namespace {

constexpr Cast kShot[] = {{&EnemySkill::ShootAttack}};
constexpr int kReloadMoves = 3;

}  // namespace

void CasterAction::OnEnable() {
  EnemiesAction::OnEnable();
  next = 0;
  canUsedSkill = false;
  casting = nullptr;
}

bool CasterAction::TurnAttack() const { return casts[next].threatens || Self().AtExit(); }

bool CasterAction::ActiveSkill() {
  // Frost is tested first, so a frozen turn does not use up a step of the subclass's rhythm.
  if (IsFrozen() || !TakeSkillTurn()) return EnemiesAction::ActiveSkill();
  Self().SetAttack();
  return true;
}

std::string_view CasterAction::BeginAttack() {
  casting = nullptr;
  // A plain blow leaves casting null, so the key frame and the clip's end set off no skill.
  if (OutAttacked() && !casts[next].replacesBlow) return EnemiesAction::BeginAttack();
  if (canUsedSkill) return casts[next].clip;
  casting = &casts[next];
  // Two casts go 0, 1, 0. The list must not be empty, or the remainder would divide by zero.
  next = (next + 1) % casts.size();
  return casting->clip;
}

void CasterAction::EventAttack() {
  if (casting && !casting->atClipEnd) TakeEffect();
}

void CasterAction::OnClipCompleted() {
  OnCompleted();
  if (casting && casting->atClipEnd) TakeEffect();
}

void CasterAction::TakeEffect() {
  (Self().Skill().*casting->effect)();
  if (Self().Type() == EnemyDefine::Boss_6) Log::Warning("shoot: {}", casts[next].threatens);
}

ShooterBossAction::ShooterBossAction(Enemy& enemy, Rhythm rhythm)
    : CasterAction(enemy, kShot), rhythm(rhythm) {}

void ShooterBossAction::OnEnable() {
  CasterAction::OnEnable();
  shoot = rhythm == Rhythm::Relentless;
}

void ShooterBossAction::AtackCompleted() {
  const bool tireless = rhythm == Rhythm::Relentless && !Level().powerupHub->Model().P98Active;
  // While hesitating, a relentless boss flips from true to false and back; without the powerup it
  // is set to true again each time.
  shoot = tireless || !shoot;
}

void ShooterBossAction::Poolling() {
  if (rhythm != Rhythm::Relentless) return;
  AtackCompleted();
  Self().SetIdle();
}

bool ShooterBossAction::TakeSkillTurn() {
  // Alternate returns the old value and flips it: the first skill turn gives false, the second
  // true.
  return rhythm == Rhythm::Alternate ? std::exchange(shoot, !shoot) : shoot;
}

void ShooterBossAction::MoveDone(bool frozen) {
  CasterAction::MoveDone(frozen);
  if (rhythm != Rhythm::Ambush) return;
  if (frozen) return Log::Warning("MoveDoneHitEvent");
  // The base call above has already changed the form, so this sees the new one: a boss that has
  // just dropped its form will shoot. This rhythm needs an enemy with a second form.
  shoot = !Self().Especially()->IsShifted();
}

CannonAction::CannonAction(Enemy& enemy, RoundCounter& counter)
    : CasterAction(enemy, kShot), counter(counter) {}

void CannonAction::OnEnable() {
  CasterAction::OnEnable();
  SetRound(kReloadMoves);
}

bool CannonAction::IsLastShot() const { return !Self().IsBoss() && Self().AtExit(); }

bool CannonAction::TakeSkillTurn() {
  // A unit at the end of the board gives up its skill whatever its count; a boss only when loaded.
  const bool waitsForItsCount = Self().IsBoss() || !Self().AtExit();
  // A unit at the exit passes this test, but the base method then refuses the skill, leaving the
  // shot to the attack phase.
  if (waitsForItsCount && round != 0) return false;
  return CasterAction::TakeSkillTurn();
}

void CannonAction::OnCompleted() {
  CasterAction::OnCompleted();
  if (IsLastShot()) Self().SetRycecle();
}

void CannonAction::MoveDone(bool frozen) {
  // The count is settled before the base class reports the move as done.
  if (!frozen) IsLastShot() ? SetRoundOut() : AddRound();
  CasterAction::MoveDone(frozen);
}

void CannonAction::EventOutShoot(std::function<void()> landed) {
  // If it is not loaded, the callback is dropped and never called, so a caller must not wait for
  // it.
  if (round == 0) EnemyBullet::Shoot(Self(), std::move(landed));
}

// Runs 3, 2, 1, 0 and then 3 again.
void CannonAction::AddRound() { SetRound(round > 0 ? round - 1 : kReloadMoves); }

void CannonAction::SetRound(int value) {
  round = value;
  counter->Show(round);
}

}  // namespace vantor

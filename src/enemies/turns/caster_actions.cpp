#include "enemies/turns/caster_actions.h"

#include "battle/level_manager.h"
#include "enemies/enemy.h"
#include "enemies/looks/enemy_gauge.h"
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
  casting = nullptr;
}

bool CasterAction::TurnAttack() const { return casts[next].threatens || Self().AtExit(); }

bool CasterAction::TakeSkillTurn() {
  if (Self().AtExit()) Log::Warning("Out Attack Ignore Skill");
  return !Self().AtExit();
}

bool CasterAction::ActiveSkill() {
  if (IsFrozen() || !TakeSkillTurn()) return EnemiesAction::ActiveSkill();
  Self().SetAttack();
  return true;
}

std::string_view CasterAction::BeginAttack() {
  casting = nullptr;
  if (OutAttacked() && !casts[next].replacesBlow) return EnemiesAction::BeginAttack();
  casting = &casts[next];
  next = (next + 1) % casts.size();
  return casting->clip;
}

void CasterAction::EventAttack() {
  if (casting && !casting->atClipEnd) (Self().Skill().*casting->effect)();
}

void CasterAction::OnClipCompleted() {
  OnCompleted();
  if (casting && casting->atClipEnd) (Self().Skill().*casting->effect)();
}

ShooterBossAction::ShooterBossAction(Enemy& enemy, Rhythm rhythm)
    : CasterAction(enemy, kShot), rhythm(rhythm) {}

void ShooterBossAction::OnEnable() {
  CasterAction::OnEnable();
  shoot = rhythm == Rhythm::Relentless;
}

void ShooterBossAction::Poolling() {
  if (rhythm != Rhythm::Relentless) return;
  shoot = !shoot || !Level().powerupHub->Model().P98Active;
  Self().SetIdle();
}

bool ShooterBossAction::TakeSkillTurn() {
  return rhythm == Rhythm::Alternate ? std::exchange(shoot, !shoot) : shoot;
}

void ShooterBossAction::MoveDone(bool frozen) {
  CasterAction::MoveDone(frozen);
  if (rhythm == Rhythm::Ambush && !frozen) shoot = !Self().Especially()->IsShifted();
}

CannonAction::CannonAction(Enemy& enemy, RoundCounter& counter)
    : CasterAction(enemy, kShot), counter(counter) {}

void CannonAction::OnEnable() {
  CasterAction::OnEnable();
  SetRound(kReloadMoves);
}

bool CannonAction::IsLastShot() const { return !Self().IsBoss() && Self().AtExit(); }

bool CannonAction::TakeSkillTurn() { return round == 0 && CasterAction::TakeSkillTurn(); }

void CannonAction::OnCompleted() {
  CasterAction::OnCompleted();
  if (IsLastShot()) Self().SetRycecle();
}

void CannonAction::MoveDone(bool frozen) {
  if (!frozen) {
    const int counted = round > 0 ? round - 1 : kReloadMoves;
    SetRound(IsLastShot() ? 0 : counted);
  }
  CasterAction::MoveDone(frozen);
}

void CannonAction::SetRound(int value) {
  round = value;
  counter->Show(round);
}

}  // namespace vantor

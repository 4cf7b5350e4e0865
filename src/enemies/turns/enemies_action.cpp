#include "enemies/turns/enemies_action.h"

#include "enemies/enemy.h"
#include "enemies/looks/enemy_animation.h"
#include "enemies/skills/enemy_especially.h"

namespace vantor {

EnemiesAction::EnemiesAction(Enemy& enemy) : enemy(enemy) {}

void EnemiesAction::OnEnable() {
  indexOutAttack = 0;
  outAttack = false;
}

bool EnemiesAction::IsFrozen() const { return Self().DebuffControl().IsFrozen(); }

bool EnemiesAction::TurnAttack() const { return Self().AtExit(); }

bool EnemiesAction::ActiveSkill() {
  Report(EnemyPhase::Skill);
  return false;
}

void EnemiesAction::OnAttack() {
  if (IgnoreAttack() || !Self().AtExit()) return Report(EnemyPhase::Attack);
  FiresFromExit() ? Self().SetAttack() : Self().OutAttack();
}

void EnemiesAction::MoveDone(bool frozen) {
  if (!frozen && Self().Especially()) Self().Especially()->Shift();
  Report(EnemyPhase::Move);
}

std::string_view EnemiesAction::BeginAttack() { return EnemyClip::kAttack; }

void EnemiesAction::OnCompleted() {
  if (std::exchange(outAttack, false)) return Self().OutAttackCompleted();
  Report(EnemyPhase::Skill);
  Report(EnemyPhase::Attack);
}

std::string_view EnemiesAction::RestClip() const {
  return IgnoreAttack() ? EnemyClip::kIdle : EnemyClip::kPreAttack;
}

std::string_view RagingAction::RestClip() const {
  const EnemyModel& model = Self().Model();
  if (!IgnoreAttack() && model.HpLow50Percent()) return EnemyClip::kRagingPreAttack;
  const auto [hp, full] = model.data;
  const int rageBelow = model.IsBoss() ? full / 10 * 4 : full / 2;
  return hp < rageBelow ? EnemyClip::kRagingIdle : EnemiesAction::RestClip();
}

bool GargoyleAction::ActiveSkill() {
  Report(EnemyPhase::Skill);
  return !IsFrozen() && !Self().AtExit();
}

}  // namespace vantor

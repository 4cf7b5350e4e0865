/*
 * Holds the default turn of an enemy and two melee variants. Each phase either reports at once,
 * when there is nothing to do, or starts an attack whose completion reports later. Frost and
 * TurnAttack together decide whether it attacks, and the same test picks the resting pose, so the
 * pose matches the intent.
 */
#include "enemies/turns/enemies_action.h"

#include "battle/level_manager.h"
#include "enemies/enemy.h"
#include "enemies/looks/enemy_animation.h"
#include "enemies/skills/enemy_especially.h"
#include "engine/math/random.h"
#include "platform/log.h"
#include "powerups/powerup_hub.h"

namespace vantor {
namespace {

constexpr int kMissPercent = 20;

}  // namespace

EnemiesAction::EnemiesAction(Enemy& enemy) : enemy(enemy) {}

void EnemiesAction::OnEnable() {
  indexOutAttack = 0;
  outAttack = false;
}

bool EnemiesAction::IsFrozen() const { return Self().DebuffControl().IsFrozen(); }

bool EnemiesAction::IgnoreSkill() const {
  // The roll comes last, so it is made only for a shooter while the powerup is active.
  return Self().Model().Row().LongRangeAttack() && Level().powerupHub->Model().P37Active &&
         Random::Rules().Chance(kMissPercent);
}

bool EnemiesAction::IgnoreBlow() const {
  return !Self().Model().Row().LongRangeAttack() && Level().powerupHub->Model().P38Active &&
         Random::Rules().Chance(kMissPercent);
}

bool EnemiesAction::SkipsSkillAtExit() const {
  if (Self().AtExit()) Log::Warning("Out Attack Ignore Skill");
  return Self().AtExit();
}

bool EnemiesAction::TurnAttack() const { return Self().AtExit(); }

bool EnemiesAction::ActiveSkill() {
  // The hidden unit and the stone boss have a skill turn of their own, which they give up at the
  // end of the board; the others of this pattern have none.
  const bool formChanger =
      Self().Type() == EnemyDefine::U_9 || Self().Type() == EnemyDefine::Boss_10;
  // Called only for its log line; the step is reported without a skill either way.
  if (formChanger && !Self().Died() && !IsFrozen()) SkipsSkillAtExit();
  Report(EnemyPhase::Skill);
  return false;
}

void EnemiesAction::OnAttack() {
  if (IgnoreAttack() || !Self().AtExit()) return Report(EnemyPhase::Attack);
  // Neither branch reports here, so the attack phase stays open until the attack is over.
  FiresFromExit() ? Self().SetAttack() : Self().OutAttack();
}

void EnemiesAction::MoveDone(bool frozen) {
  // Enemies without a second form have null here.
  if (EnemyEspecially* form = Self().Especially()) frozen ? form->HitEvent() : form->Shift();
  Report(EnemyPhase::Move);
}

std::string_view EnemiesAction::BeginAttack() { return EnemyClip::kAttack; }

void EnemiesAction::OnCompleted() {
  // The flag is cleared as it is read, so a blow at the hero is finished only once even if this is
  // called again.
  if (std::exchange(outAttack, false)) {
    return Self().IsBoss() ? Self().BossOutAttackCompleted() : Self().UnitOutAttackCompleted();
  }
  Report(EnemyPhase::Skill);
  Report(EnemyPhase::Attack);
}

std::string_view EnemiesAction::RestClip() const {
  return IgnoreAttack() ? EnemyClip::kIdle : EnemyClip::kPreAttack;
}

bool RagingAction::CheckHp() const {
  const auto [hp, full] = Self().Model().data;
  // Whole-number steps: with 95 full HP a boss rages below 9 * 4 = 36, a unit below 47.
  return hp < (Self().IsBoss() ? full / 10 * 4 : full / 2);
}

void RagingAction::MoveDone(bool frozen) {
  EnemiesAction::MoveDone(frozen);
  if (Self().IsBoss()) Log::Warning("CheckHp: {}", CheckHp());
}

std::string_view RagingAction::RestClip() const {
  // The threatening pose has its own HP test; CheckHp decides only when that one does not apply.
  if (!IgnoreAttack() && Self().Model().HpLow50Percent()) return EnemyClip::kRagingPreAttack;
  return CheckHp() ? EnemyClip::kRagingIdle : EnemiesAction::RestClip();
}

bool GargoyleAction::ActiveSkill() {
  // Reported right away because no clip is started that could report it later.
  Report(EnemyPhase::Skill);
  return !IsFrozen() && !SkipsSkillAtExit();
}

}  // namespace vantor

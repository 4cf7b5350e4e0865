/*
 * Carries out what enemies do to the board on their turns or by dying: shots, heals, smoke,
 * summons and blasts. The operations work through the level's hubs and grid, and the only thing
 * kept between calls is the list of smoke laid. EventDeath retires that smoke, then runs the one
 * operation chosen at construction. Smoke and blast take their cells from the same helper, so they
 * cover the same ground.
 */
#include "enemies/skills/enemy_skill.h"

#include "battle/level_manager.h"
#include "board/attacks/ball_bomd.h"
#include "board/cells/gird_view.h"
#include "board/cells/note_vfx.h"
#include "board/damage/damage_factory.h"
#include "board/items/item_hub.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "enemies/skills/enemy_bullet.h"
#include "enemies/turns/enemies_action.h"
#include "foundations/events/event_dispatcher.h"
#include "platform/log.h"
#include "powerups/effects/vfx_hub.h"

namespace vantor {
namespace {

constexpr int kAreaHealPercent = 10;
constexpr int kBroodSize = 2;
constexpr int kBlastFactorOnHero = 3;

/// Never 0, which would ask for the wave's HP.
int ShareOfHp(const Enemy& summoner, int divisor) {
  // Whole-number division can reach 0: 3 HP divided by 4 gives 0, which is raised to 1.
  return std::max(summoner.Model().data.HpDefault / divisor, 1);
}

}  // namespace

EnemySkill::EnemySkill(Enemy& enemy, Operation onDeath) : enemy(enemy), onDeath(onDeath) {}

void EnemySkill::ShootAttack() {
  EnemyBullet::Shoot(*enemy, [shooter = enemy.ThisLife()] {
    // The bullet may land after its shooter has left play, so this is checked on landing and not
    // when the shot is fired.
    if (shooter && shooter->InPlay()) shooter->Action().OnCompleted();
  });
}

void EnemySkill::CloneSkeleton() {
  Level().enemyHub->CloneSkeleton(EnemyDefine::U_1, ShareOfHp(*enemy, 4));
}

void EnemySkill::HealFrailest() {
  const EnemyHub::Enemies byMaximum = Level().enemyHub->EnemiesLowPercentHP();
  Enemy* patient = nullptr;
  // The front of the list sets the kind to heal. Among its wounded, 12, 5 and 8 HP pick the 5, and
  // a tie keeps the one found first. With an empty list front() is never reached and nobody is
  // healed.
  for (Enemy* other : byMaximum) {
    const auto [hp, full] = other->Model().data;
    if (!EnemyHub::CheckTypeEnemy(*other, byMaximum.front()->Type()) || hp >= full) continue;
    if (!patient || hp < patient->Model().data.Hp) patient = other;
  }
  if (patient) patient->AddHp(enemy->Model().data.Hp / 2);
}

void EnemySkill::HealAroundWeakest() {
  const Enemy* weakest = Level().enemyHub->EnemyLowHp();
  if (!weakest) return;
  // Worked out once before the loop, so a caster that is among the healed does not raise the heals
  // that follow.
  const int hp = DamageFactory::Percent(enemy->Model().data.Hp, kAreaHealPercent);
  for (GirdNote* cell : Level().gird->Get3Size(*weakest->girdNote)) {
    if (Enemy* patient = cell->LivingEnemy()) patient->AddHp(hp);
  }
}

std::vector<GirdNote*> EnemySkill::Surroundings() const {
  const GirdNote& cell = *enemy->LastNote();
  return enemy->IsBoss() ? Level().gird->GetSmokeB14Zone(cell)
                         : Level().gird->GetSquareGridNotes(cell, 1);
}

void EnemySkill::EventSmoke() {
  // Drops smoke that is already gone, so that repeated casts do not pile up empty entries.
  std::erase(smokeObjects, nullptr);
  for (GirdNote* cell : Surroundings()) {
    smokeObjects.push_back(ThisLife(NoteVFX::Lay(HazardKind::Smoke, *cell, 0)));
  }
}

void EnemySkill::CloneTiny() {
  Level().enemyHub->Fling(EnemyDefine::U_4_2, ShareOfHp(*enemy, 1), enemy->Position(),
                          Vfx::VfxSummonU4);
}

void EnemySkill::CloneTinyZombie() {
  for (int i = 0; i < kBroodSize; ++i) {
    Level().enemyHub->Fling(EnemyDefine::U_5_2, ShareOfHp(*enemy, 2), enemy->Position(),
                            Vfx::VfxSummonU5);
  }
}

void EnemySkill::LeaveBrood(EnemyDefine kind) {
  for (int i = 0; i < kBroodSize; ++i) Level().enemyHub->SummonLater(kind);
}

void EnemySkill::Explode() {
  BallBomd::ShowBlast(enemy->Position());
  for (GirdNote* cell : Surroundings()) {
    Enemy* victim = cell->LivingEnemy();
    if (!victim || victim->IsBoss()) continue;
    DamageBall blast(victim->Model().damage, enemy->Position(), true);
    blast.Kill = true;
    victim->TakeDamage(blast);
  }
  if (!enemy->LastNote()->Out()) return;
  // An enemy with 20 damage costs the hero 60.
  const int damage = DamageFactory::Times(enemy->Model().damage, kBlastFactorOnHero);
  Bus().Dispatch(EventKey::EventPlayerTakeDamage{damage, enemy});
  Log::Warning("EventDeath U13Event: {}", damage);
}

void EnemySkill::DropHeart() { Level().itemHub->SpawnItemHP(*enemy); }

void EnemySkill::DropTutorialChest() { Level().itemHub->SpawnBoxBossTutorial(enemy->Position()); }

void EnemySkill::EventDeath() {
  // The list is emptied before the loop, so a second call finds no smoke to retire.
  for (const Ref<NoteVFX>& smoke : std::exchange(smokeObjects, {})) {
    if (smoke) smoke->SetPoolObject();
  }
  if (onDeath) (this->*onDeath)();
}

}  // namespace vantor

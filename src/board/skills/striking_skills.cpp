/*
 * Kinds of ball that change what a hit is worth. Some override BaseDamage, the figure a hit starts
 * from; others let BallSkill::ActiveSkill run and then scale `damage` or act on the enemy or the
 * hero. RowSkill runs its own sequence instead, and B15Skill and B16Skill supply its row factor
 * and powerup conditions.
 */
#include "board/skills/striking_skills.h"

#include <algorithm>

#include "battle/level_manager.h"
#include "board/attacks/area_hit.h"
#include "board/cells/gird_view.h"
#include "board/damage/damage_ball.h"
#include "board/damage/damage_factory.h"
#include "board/items/item_hub.h"
#include "board/run_rules.h"
#include "data/data_dynamic.h"
#include "enemies/enemy.h"
#include "platform/log.h"
#include "powerups/effects/strikes.h"
#include "powerups/effects/vfx_hub.h"

namespace vantor {
namespace {

constexpr int kBackstabBase = 1000;

}  // namespace

int B0Skill::OwnedLevel() const { return DataDynamic::HeroesData().GetLevel(HeroType::H1); }

int B0Skill::BaseDamage(Enemy& enemy) const {
  return BallSkill::BaseDamage(enemy) * (Powers().P80Active ? 2 : 1);
}

int B9Skill::BaseDamage(Enemy& enemy) const {
  // A hit with direction Down starts from the fixed 1000, whatever the ball's own base would be.
  return damageDir == DamageDir::Down ? kBackstabBase : BallSkill::BaseDamage(enemy);
}

void B9Skill::ActiveSkill(Enemy& enemy) {
  BallSkill::ActiveSkill(enemy);
  if (damageDir != DamageDir::Down) return;
  if (Powers().P58Active) DealDamageToNextEnemy(enemy);
  if (Powers().P59Active) KillFrozenEnemy(enemy);
}

void B9Skill::EnemyKilled(bool kills) {
  // The roll comes after the kill and level checks, and `target` is tested last because it is
  // dereferenced in the call.
  if (kills && HasPassive(8) && Roll(10) && target) Level().itemHub->SpawnItemHP(*target);
}

void B9Skill::LogDamage() {
  BallSkill::LogDamage();
  Log::Warning("Ball Damage Back hit: {}", DamageFactory::Times(damage, kBackstabBase));
}

void B9Skill::DealDamageToNextEnemy(Enemy& enemy) const {
  const GirdNote* below = targetCell ? targetCell->GetNoteUnder() : nullptr;
  if (!below || !below->enemy) return;
  Level().vfxHub->GetVfx<ShurikenVFX>(Vfx::Shuriken).StartAnim(&enemy, below->enemy.Get());
}

void B9Skill::KillFrozenEnemy(Enemy& enemy) const {
  if (!enemy.DebuffControl().IsFrozen()) return;
  // A second, separate blow with the same damage as the hit, marked as a kill.
  DamageBall shatter(damage);
  shatter.Position = enemy.Position();
  shatter.Kill = true;
  enemy.TakeDamage(shatter);
}

void B10Skill::ActiveSkill(Enemy& enemy) {
  // Starting over at each hit keeps the 20 that PassiveLevel12 grants against a weakened enemy
  // from carrying over to the next one.
  percentHeadshot = Powers().p64Active ? 10 : 5;
  BallSkill::ActiveSkill(enemy);
}

void B10Skill::PassiveLevel12(Enemy& enemy) {
  if (enemy.Model().HpLow50Percent()) percentHeadshot = 20;
}

int RowSkill::BaseDamage(Enemy& enemy) const {
  const int base = BallSkill::BaseDamage(enemy);
  const bool crushes = Powers().P85Active && !enemy.IsBoss();
  // Both bonuses are shares of the same base and add up rather than compound: a base of 100 with
  // both gives 100 + 40 + 700 = 840.
  return base + DamageFactory::Percent(base, HasHealthBonus() ? 40 : 0) +
         DamageFactory::Percent(base, crushes ? 700 : 0);
}

void RowSkill::ActiveSkill(Enemy& enemy) {
  std::vector<GirdNote*> board;
  for (const Ref<GirdNote>& cell : Level().gird->listNote) board.push_back(cell.Get());

  CalculateDamage(enemy);
  // The count dates from the previous hit and starts at 0, so a new ball's first hit is never a
  // crowded one.
  if (enemyQuantity >= (HasPassive(12) ? crowdAtLevel12 : crowd)) {
    if (HasPassive(4)) RaiseDamage(20);
    // This goes out before the row factor below, so the area hit carries the damage without it.
    if (HasPassive(8)) HitArea(board, DamageBall(damage));
  }
  // On row 3, B15Skill multiplies by 3 and B16Skill by 8 - 3 = 5; on row 0 they use 7 and 1.
  if (targetCell) MultiplyDamage(GetXDamage(targetCell->row));
  enemyQuantity = static_cast<int>(
      std::ranges::count_if(board, [](const GirdNote* cell) { return cell->enemy != nullptr; }));
  DamageBonusCalculate();
}

bool RowSkill::OnKill() {
  return Executes() && targetCell && (targetCell->row == 0 || targetCell->Out()) && Roll(20);
}

bool B15Skill::HasHealthBonus() const { return Powers().P83Active && HeroModel().HpPercent(40); }

bool B15Skill::Executes() const { return Powers().P84Active; }

bool B16Skill::HasHealthBonus() const { return Powers().P87Active && HeroModel().HpPercent(100); }

bool B16Skill::Executes() const { return Powers().P88Active; }

void B17Skill::ActiveSkill(Enemy& enemy) {
  BallSkill::ActiveSkill(enemy);
  if (Loss()) {
    enemy.AddHp(DamageFactory::Percent(enemy.Model().data.Hp, HasPassive(4) ? 10 : 20));
  } else {
    damage = DamageFactory::Truncate((HasPassive(8) ? 2.5f : 2.f) * static_cast<float>(damage));
  }
}

void B18Skill::ActiveSkill(Enemy& enemy) {
  BallSkill::ActiveSkill(enemy);
  if (enemy.IsBoss()) MultiplyDamage(4);
}

void B19Skill::ActiveSkill(Enemy& enemy) {
  BallSkill::ActiveSkill(enemy);
  if (Roll(PercentCrit(enemy))) MultiplyDamage(HasPassive(8) ? 5 : 2);
}

float B19Skill::PercentCrit(Enemy& enemy) const {
  constexpr float kPowerupPercent = 12.5f;
  // Level 4 gives a flat 50, the same as 25 + 12.5 + 12.5 with both powerups, so from there on
  // they add nothing.
  if (HasPassive(4)) return 50;
  float percent = 25;
  if (Powers().P101Active && enemy.DebuffControl().HasDebuff()) percent += kPowerupPercent;
  if (Powers().P102Active && enemy.Model().HpLowPercent(20)) percent += kPowerupPercent;
  return percent;
}

void B20Skill::ActiveSkill(Enemy& enemy) {
  BallSkill::ActiveSkill(enemy);
  HeroModel().AddHP(DamageFactory::Percent(HeroModel().data.HpDefault, HasPassive(8) ? 2 : 1));
}

void B21Skill::ActiveSkill(Enemy& enemy) {
  BallSkill::ActiveSkill(enemy);
  PlayerModel& hero = HeroModel();
  // At level 8 with the HP condition met this is 0.4, so 5000 HP heals 20. At level 3, 500 HP
  // gives 0.5, which truncates to 0.
  const float percent = (level < 4 ? 0.1f : 0.2f) * (level >= 8 && hero.HpPercent(40) ? 2.f : 1.f);
  hero.AddHP(DamageFactory::Truncate(percent * static_cast<float>(hero.data.Hp) / 100));
  Level().vfxHub->PlayerHeal();
}

}  // namespace vantor

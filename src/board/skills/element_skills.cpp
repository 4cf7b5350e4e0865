/*
 * Gives the elemental kinds their effects: burning, freezing, laser beams, pushing, lava and
 * lightning. Passives run inside `BallSkill::ActiveSkill`, so they see the damage before the
 * hero's bonus, while beams, pushes and bolts come after it and use the final figure. Fields that
 * passives change are set back on enable or at the start of a hit.
 */
#include "board/skills/element_skills.h"

#include "battle/level_manager.h"
#include "board/attacks/area_hit.h"
#include "board/attacks/lasers.h"
#include "board/balls/ball_hub.h"
#include "board/cells/gird_view.h"
#include "board/cells/note_vfx.h"
#include "board/damage/damage_ball.h"
#include "board/damage/damage_factory.h"
#include "board/run_rules.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "powerups/effects/strikes.h"
#include "powerups/effects/vfx_hub.h"

namespace vantor {

void B1Skill::PassiveLevel4(Enemy& enemy) { enemy.DebuffControl().AddDurationBurn(2); }

void B1Skill::PassiveLevel12(Enemy& enemy) {
  // The extra is 20% of the damage so far: 50 becomes 60.
  if (enemy.DebuffControl().IsBurning()) RaiseDamage(20);
}

void B2Skill::OnEnable() {
  percentFrozen = 5;
  isFrozend = false;
}

void B2Skill::PassiveLevel8(Enemy& enemy) {
  // Rolled once and stored, so that the damage registered below goes with the same result. At a
  // damage of 40 it registers 80.
  isFrozend = Roll(percentFrozen);
  if (!isFrozend) return;
  enemy.DebuffControl().DealDamageShapePlusOnDeactive(DamageFactory::Times(damage, 2));
}

void B2Skill::PassiveLevel12(Enemy& enemy) {
  if (enemy.DebuffControl().IsFrozen()) RaiseDamage(20);
}

// The first spawner is the ball's own beam and the second the crossing one that P29 adds;
// `B4Skill` passes them the other way round.
B3Skill::B3Skill() : LaserSkill(HLaser::SpawnHLaser, VLaser::SpawnVLaser) {}

B4Skill::B4Skill() : LaserSkill(VLaser::SpawnVLaser, HLaser::SpawnHLaser) {}

void LaserSkill::ActiveSkill(Enemy& enemy) {
  BallSkill::ActiveSkill(enemy);
  // `OnDebuffStatic` is asked separately for each beam, so a kind that rolls there may give Static
  // to one and not the other.
  own(static_cast<float>(damage), target.Get(), OnDebuffStatic());
  if (Powers().P29Active) crossing(static_cast<float>(damage), target.Get(), OnDebuffStatic());
}

void LaserSkill::PassiveLevel4(Enemy& enemy) {
  if (enemy.Model().HpLow50Percent()) RaiseDamage(50);
}

void B5Skill::ActiveSkill(Enemy& enemy) {
  // These must be set before the base call, whose level 12 passive changes them; afterwards they
  // would wipe out its work.
  percentPushUp = 5;
  pushQuantity = 1;
  pushComlum = false;
  BallSkill::ActiveSkill(enemy);
  Level().ballHub->AddTyphoon(1);
  if (!PushUp()) return;
  if (pushComlum) {
    // `pushComlum` is set only after `targetCell` was found present, which is what this use of the
    // cell relies on.
    Level().enemyHub->PushEnemyColum(targetCell->col, pushQuantity);
  } else {
    enemy.Control().SetOnPushUp(pushQuantity, false);
  }
}

void B5Skill::PassiveLevel12(Enemy& /*enemy*/) {
  if (!targetCell) return;
  // The push is as strong as the number of enemies counted in the column: three of them give a
  // push of 3.
  pushQuantity = Level().gird->GetEnemyInCol(targetCell->col);
  pushComlum = true;
  Level().ballHub->SetPushColum(true);
}

void B7Skill::OnEnable() {
  percentLava = 25;
  countLava = 0;
  kill = false;
}

void B7Skill::PassiveLevel4(Enemy& /*enemy*/) {
  percentLava = 50;
  countLava = 2;
}

void B7Skill::PassiveLevel12(Enemy& enemy) {
  // Once true it stays true until the next enable, even if later enemies do not meet the
  // condition.
  kill = kill || enemy.Model().B7CheckLowerPercent(damage);
}

void B7Skill::EnemyKilled(bool kills) {
  // The lava roll comes after the kill test, so hits that do not kill draw no random number.
  if (!kills || !Roll(percentLava) || !target || !targetCell) return;
  if (!target->IsBoss() || !targetCell->girdBoss) return SpawnLava(*targetCell);
  // A boss covers several cells, and each gets its own lava; any other enemy leaves it on the one
  // cell where it was hit.
  for (GirdNote* cell : targetCell->girdBoss->Cells()) SpawnLava(*cell);
}

void B7Skill::SpawnLava(GirdNote& cell) const {
  NoteVFX::Lay(HazardKind::Lava, cell).SetCountWave(countLava);
}

void B13Skill::OnEnable() {
  percentDebuffParalyze = 0;
  lightQuanity = 1;
  lightningPlus = false;
}

void B13Skill::ActiveSkill(Enemy& enemy) {
  BallSkill::ActiveSkill(enemy);
  if (Powers().P77Active) {
    // Doubled before either volley, so both gain. A damage of 30 becomes 60, and `Bolt` doubles it
    // again to 120 for each strike.
    MultiplyDamage(2);
    CallLightning();
  }
  CallLightning();
}

void B13Skill::CallLightning() {
  for (int strike = 0; strike < lightQuanity; ++strike) {
    Enemy* victim = Level().enemyHub->RandomEnemy();
    if (!victim) continue;
    // A dead victim ends the whole volley, whereas finding none only skips the strike.
    if (victim->Died()) return;
    Bolt(Vfx::Lightning, *victim);
    if (lightningPlus) LightningPlus();
  }
}

void B13Skill::LightningPlus() {
  if (!target || target->Died()) return;
  Bolt(Vfx::LightningPlus, *target);
  // The bolt strikes the enemy that the ball hit, not the random victim. The shock round it takes
  // its figure from `GetBallDamage`, not from this hit's `damage`.
  DamageBall shock(DamageFactory::GetBallDamage(BallType::B_13));
  shock.ballType = BallType::B_13;
  if (targetCell) HitArea(Level().gird->GetSquareGridNotes(*targetCell, 1), shock);
}

void B13Skill::Bolt(Vfx effect, Enemy& enemy) const {
  // Each bolt makes its own paralyze roll, so strikes of one volley can differ.
  Level().vfxHub->GetVfx<Lightning>(effect).StartAnim(&enemy, DamageFactory::Times(damage, 2),
                                                      Roll(percentDebuffParalyze));
}

}  // namespace vantor

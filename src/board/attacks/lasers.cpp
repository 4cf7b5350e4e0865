/*
 * Fires a beam along a whole row or column of the grid and strikes the enemies on it. The public
 * entry points differ in axis and in whether they start from an enemy or a cell, and they meet in
 * Fire. That collects the line, shows the beam, settles one damage amount and then strikes in list
 * order.
 */
#include "board/attacks/lasers.h"

#include <algorithm>

#include "battle/level_manager.h"
#include "board/cells/gird_view.h"
#include "board/damage/damage_ball.h"
#include "board/damage/damage_factory.h"
#include "board/run_rules.h"
#include "enemies/enemy.h"
#include "engine/math/random.h"
#include "powerups/effects/strikes.h"
#include "powerups/effects/vfx_hub.h"

namespace vantor {
namespace {

constexpr int kBoostPercent = 50;
constexpr float kBoostFactor = 1.5f;

enum class Axis { Row, Column };

std::vector<GirdNote*> LineThrough(const GirdNote& cell, Axis axis) {
  std::vector<GirdNote*> line;
  for (const Ref<GirdNote>& other : Level().gird->listNote) {
    if (axis == Axis::Row ? other->row == cell.row : other->col == cell.col) {
      line.push_back(other.Get());
    }
  }
  // Keeps the order of listNote. Fire takes front() and back() as the beam's ends, so the given
  // cell must itself be in that list, or the line could be empty.
  return line;
}

void Fire(Axis axis, float damage, const GirdNote& cell, bool debuffStatic) {
  const bool alongRow = axis == Axis::Row;
  const std::vector<GirdNote*> line = LineThrough(cell, axis);
  VfxHub& effects = *Level().vfxHub;
  effects.GetVfx<Laser>(Vfx::Laser)
      .LaserBeam(cell.Position(), line.front()->Position(), line.back()->Position(), alongRow);

  const bool boostHeld = alongRow ? Powers().p25Active : Powers().p31Active;
  // One roll serves the whole line: a damage of 10 becomes 15 for everyone or stays 10 for
  // everyone. Without the powerup no roll is made.
  const bool boosted = boostHeld && Random::Rules().Chance(kBoostPercent);
  const int amount = DamageFactory::Truncate(boosted ? damage * kBoostFactor : damage);

  // Empty cells leave this as it was, because the test below stops at null before the exchange.
  // Cells holding A, A, B give two hits; A, B, A would give three.
  const Enemy* struckLast = nullptr;
  for (const GirdNote* crossed : line) {
    Enemy* enemy = crossed->Occupant();
    // A boss covers two cells of the line, one after the other.
    if (!enemy || enemy == std::exchange(struckLast, enemy)) continue;
    DamageBall hit(amount, enemy->Position(), false, alongRow ? BallType::B_3 : BallType::B_4);
    hit.DebuffStatic = debuffStatic;
    enemy->TakeDamage(hit);
    // Reads the place from the hit, so the enemy is not asked again after a blow that may have
    // killed it.
    effects.SpawnVfx(Vfx::LaserHit, hit.Position);
  }
}

void FireAt(Axis axis, float damage, Enemy* target, bool debuffStatic) {
  if (!target || target->Died() || !target->girdNote) return;
  // Checked before the beam strikes, so a static debuff from this very shot does not show the
  // effect.
  if (target->DebuffControl().IsStatic()) Level().vfxHub->SpawnVFXInEnemy(*target, Vfx::VfxP43);
  Fire(axis, damage, *target->girdNote, debuffStatic);
}

}  // namespace

void HLaser::SpawnHLaser(float damage, Enemy* target, bool debuffStatic) {
  FireAt(Axis::Row, damage, target, debuffStatic);
}

void HLaser::FireThrough(float damage, const GirdNote& cell, bool debuffStatic) {
  Fire(Axis::Row, damage, cell, debuffStatic);
}

void VLaser::SpawnVLaser(float damage, Enemy* target, bool debuffStatic) {
  FireAt(Axis::Column, damage, target, debuffStatic);
}

void VLaser::FireThrough(float damage, const GirdNote& cell, bool debuffStatic) {
  Fire(Axis::Column, damage, cell, debuffStatic);
}

}  // namespace vantor

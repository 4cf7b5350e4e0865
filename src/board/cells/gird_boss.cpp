/*
 * Moves a boss through a two-by-two block. SetGirdNote claims the cells and records who stands
 * there, OnSelected later lands the boss and sends those away, and ResetNote frees the cells.
 */
#include "board/cells/gird_boss.h"

#include "battle/level_manager.h"
#include "enemies/enemy.h"
#include "powerups/effects/vfx_hub.h"

namespace vantor {

void GirdBoss::SetGirdNote(bool runRandom, Enemy& boss) {
  if (runRandom) Level().vfxHub->SpawnVfx(Vfx::BossTeleportOut, Postion());
  for (GirdNote* cell : Cells()) cell->SetBoss(true);
  UpdateEnemy();
  e = ThisLife(boss);
}

void GirdBoss::ResetNote(bool runRandom) {
  if (runRandom) Level().vfxHub->SpawnVfx(Vfx::BossTeleportIn, Postion());
  for (GirdNote* cell : Cells()) cell->ResetNote();
}

void GirdBoss::UpdateEnemy() {
  listEnemy.clear();
  for (const GirdNote* cell : Cells()) {
    if (cell->enemy) listEnemy.push_back(cell->enemy);
  }
}

void GirdBoss::OnSelected() {
  for (GirdNote* cell : Cells()) cell->BossSelected(e.Get());
  // Loops over a copy, so a jump that changes listEnemy cannot upset the loop.
  for (const Ref<Enemy>& displaced : std::vector(listEnemy)) {
    if (displaced) displaced->JumpByBoss();
  }
  // Last, since whoever jumps away clears the cell that it leaves. Lava may have killed the boss.
  const bool stands = e && !e->Died();
  for (GirdNote* cell : Cells()) cell->SetBoss(stands);
  // Only the top-left cell records the boss; GirdNote::Occupant finds it from the other three.
  if (stands) n1->SetNoteData(*e);
}

void GirdBoss::EnemySelected(Enemy* enemy) {
  for (GirdNote* cell : Cells()) cell->EnemySelected(enemy);
}

}  // namespace vantor

#include "board/cells/gird_boss.h"

namespace vantor {
namespace {

void ShowTeleport(const Template& effect, Vec2 blockCentre) {
  constexpr Vec2 kToFeet{0, -1};
  Level().vfxHub->GetVfx(effect, blockCentre + kToFeet);
}

}  // namespace

void GirdBoss::SetGirdNote(bool runRandom, Enemy& boss) {
  if (runRandom) ShowTeleport(Vfx().bossteleportOut, Postion());
  for (GirdNote* cell : Cells()) cell->SetBoss(true);
  UpdateEnemy();
  e = ThisLife(boss);
}

void GirdBoss::ResetNote(bool runRandom) {
  if (runRandom) ShowTeleport(Vfx().bossteleportIn, Postion());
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
  for (const Ref<Enemy>& displaced : std::vector(listEnemy)) {
    if (displaced) displaced->JumpByBoss();
  }
  // Last, since whoever jumps away clears the cell that it leaves. Lava may have killed the boss.
  const bool stands = e && !e->Died();
  for (GirdNote* cell : Cells()) cell->SetBoss(stands);
  if (stands) n1->SetNoteData(*e);
}

void GirdBoss::EnemySelected(Enemy* enemy) {
  for (GirdNote* cell : Cells()) cell->EnemySelected(enemy);
}

}  // namespace vantor

/*
 * Keeps what stands on one cell and answers where a walker may go from it. The movement queries
 * rest on CanSpawnItem and on neighbours looked up by row and column, where a higher row is
 * further ahead. Attack and EnemySelected act on the cell's enemy, and BossSelected hands the cell
 * over to a boss.
 */
#include "board/cells/gird_note.h"

#include "board/cells/gird_view.h"
#include "board/cells/note_vfx.h"
#include "board/items/item.h"
#include "enemies/enemy.h"
#include "enemies/turns/enemies_action.h"
#include "engine/render/sprite.h"
#include "foundations/events/event_dispatcher.h"

namespace vantor {
namespace {

GirdNote* IfFree(GirdNote* cell) { return cell && cell->CanSpawnItem() ? cell : nullptr; }

}  // namespace

GirdNote::GirdNote(GirdView& board, Sprite& tile, int row, int col)
    : row(row), col(col), board(board), tile(tile) {}

bool GirdNote::CanSpawnItem() const {
  // A recorded enemy decides alone: once it has died, the cell counts as free.
  if (enemy) return enemy->Died();
  return !item && !hasBoss && !onJump && !hasStone;
}

Enemy* GirdNote::LivingEnemy() const { return enemy && !enemy->Died() ? enemy.Get() : nullptr; }

Enemy* GirdNote::Occupant() const {
  if (Enemy* own = LivingEnemy()) return own;
  // A boss is recorded in one corner of its block. If that is row 3, column 2, the cell at row 4,
  // column 3 finds it through (-1, -1).
  for (const GirdNote* corner : {Neighbour(0, -1), Neighbour(-1, 0), Neighbour(-1, -1)}) {
    Enemy* boss = corner ? corner->LivingEnemy() : nullptr;
    if (boss && boss->IsBoss()) return boss;
  }
  return nullptr;
}

void GirdNote::SetNoteData(Enemy& newEnemy) { enemy = ThisLife(newEnemy); }

void GirdNote::SetNoteData(Item& newItem) { item = ThisLife(newItem); }

void GirdNote::ResetNote() {
  enemy = nullptr;
  item = nullptr;
  hasBoss = onJump = ignoreNewWave = false;
}

void GirdNote::AddVFX(NoteVFX& hazard) { noteVFXes.push_back(ThisLife(hazard)); }

void GirdNote::RefreshColor() { tile->SetTint(HightLight() ? board->highrLight : board->normal); }

void GirdNote::ItemMove() {
  if (item) item->Move(this);
}

void GirdNote::PreAttack() {
  if (enemy) enemy->SetIdle();
}

void GirdNote::Attack() {
  if (Enemy* attacker = LivingEnemy()) {
    attacker->CheckAttack();
    // A cannon's shot holds nobody up.
    if (attacker->State() == EnemyState::Attack && !attacker->Action().FiresFromExit()) return;
  }
  Bus().Dispatch(EventKey::NextAttack);
}

// Null stands for the cell's own enemy. The hazards are copied and the target tested each time,
// since one strike may end either.
void GirdNote::EnemySelected(Enemy* entering) {
  const Ref<Enemy> target = entering ? ThisLife(*entering) : enemy;
  for (const Ref<NoteVFX>& hazard : std::vector(noteVFXes)) {
    if (hazard && target) hazard->DealDamage(*target);
  }
}

void GirdNote::BossSelected(Enemy* boss) {
  if (item) item->SetPoolObject();
  EnemySelected(boss);
  enemy = nullptr;
  item = nullptr;
  hasBoss = true;
}

GirdNote* GirdNote::Neighbour(int rowsAhead, int columnsRight) const {
  return board->GetGirdById(row + rowsAhead, col + columnsRight);
}

GirdNote* GirdNote::GetNextNote() {
  GirdNote* ahead = NextNote();
  if (ahead && ahead->hasStone) {
    if (GirdNote* side = GetRight()) return side;
    if (GirdNote* side = GetLeft()) return side;
  }
  return IfFree(ahead);
}

GirdNote* GirdNote::SideStep(int columnsRight) const {
  const GirdNote* back = Neighbour(-1, columnsRight);
  if (!back) return nullptr;
  // Where the cell behind the side cell holds no item, a living enemy there blocks the step, but a
  // stone does not.
  const bool yields = back->CanSpawnItem() || (back->item ? !back->item->Inited() : !back->enemy);
  return yields ? Neighbour(0, columnsRight) : nullptr;
}

GirdNote* GirdNote::GetRight() const { return IfFree(SideStep(1)); }

GirdNote* GirdNote::GetLeft() {
  GirdNote* side = SideStep(-1);
  const GirdNote* beyond = Neighbour(0, -2);
  // Stricter than GetRight: the cell two columns to the left must be free or off the board, as an
  // enemy there could step right into the same place.
  if (!side || (beyond && !beyond->CanSpawnItem())) return nullptr;
  side->SetIgnoreMewWave(true);
  return IfFree(side);
}

// Only a stone rules the cell out; an occupied one is returned.
GirdNote* GirdNote::GetNoteUnder() const {
  GirdNote* ahead = NextNote();
  return ahead && !ahead->hasStone ? ahead : nullptr;
}

GirdNote* GirdNote::GetBackNote() const { return row > 1 ? IfFree(Neighbour(-1, 0)) : nullptr; }

}  // namespace vantor

/*
 * Answers questions about the board by listing cells with Area, sifting them with Where or Free,
 * and drawing one with AnyOf or TakeAny from the rules' random stream. The results are plain
 * pointers into the board's own lists and are not kept up to date, so a cell that was free when
 * listed may be taken later. Both lists are indexed row by row, and the lookups by id turn an
 * index outside the board into null. Walking bosses are steered from block to block through the
 * links between neighbours.
 */
#include "board/cells/gird_view.h"

#include <algorithm>
#include <functional>

#include "battle/level_manager.h"
#include "battle/run/background_controller.h"
#include "board/balls/ball.h"
#include "enemies/enemy.h"
#include "engine/math/random.h"
#include "foundations/events/event_dispatcher.h"

namespace vantor {
namespace {

constexpr int kLastRow = kBoardRows - 1;
constexpr int kLastColumn = kBoardColumns - 1;
/// Bosses enter with their upper cells in rows 1 to 3.
constexpr int kFirstEntryBlock = kBlockColumns;
// Block ids run row by row, so the entry blocks are ids kBlockColumns to 4 * kBlockColumns - 1,
// which start in rows 1, 2 and 3.
constexpr int kEntryBlockCount = 3 * kBlockColumns;

template <class T, class Test>
std::vector<T*> Where(std::vector<T*> list, Test test) {
  // std::invoke lets the test be a method, a data member such as hasStone, or a callable. Each
  // entry is dereferenced, so the list must hold no null.
  std::erase_if(list, [&test](const T* entry) { return !std::invoke(test, *entry); });
  return list;
}

GirdView::Cells Free(GirdView::Cells cells) {
  return Where(std::move(cells), &GirdNote::CanSpawnItem);
}

template <class T>
T* AnyOf(const std::vector<T*>& candidates) {
  return candidates.empty() ? nullptr : Random::Rules().Pick(candidates);
}

/// Removes a random entry and gives it; an empty one when there is none.
template <class Entry>
Entry TakeAny(std::vector<Entry>& pool) {
  if (pool.empty()) return nullptr;
  // The upper end of Range is exclusive, so the result is always a valid index.
  const auto drawn = pool.begin() + Random::Rules().Range(0, static_cast<int>(pool.size()));
  // Copied out first, because the erase invalidates the iterator.
  const Entry entry = *drawn;
  pool.erase(drawn);
  return entry;
}

}  // namespace

void GirdControl::SetGirdTakeDamage(GirdNote* cell, Enemy* hitEnemy, Ball* hitBall) {
  girdLastTakeDamage = cell;
  enemy = Ref<Enemy>(hitEnemy).ThisLife();
  ball = Ref<Ball>(hitBall).ThisLife();
}

void GirdView::OnEnable() {
  Bus().AddListener(EventKey::None, *this, &GirdView::Poolling);
  UpdateUINote();
}

void GirdView::OnDisable() { Bus().RemoveListeners(*this); }

void GirdView::UpdateUINote() {
  GetNode().SetActive(true);
  // The background sets the two checker colours, so it must run before the cells tint themselves.
  Level().bgController->UpdateUI();
  for (const Ref<GirdNote>& cell : listNote) {
    cell->RefreshColor();
    // Stone flags are cleared here and not by ObstacleHub::LoadObstacle, so obstacles have to be
    // laid after this call.
    cell->SetStone(false);
  }
}

void GirdView::ResetGird() {
  Poolling();
  // Drops only the cells' references; the hazards themselves are not recycled here.
  for (const Ref<GirdNote>& cell : listNote) cell->noteVFXes.clear();
}

void GirdView::Poolling() {
  for (const Ref<GirdNote>& cell : listNote) cell->ResetNote();
}

GirdNote* GirdView::GetGirdById(int row, int col) const {
  return IsOnBoard(row, col) ? listNote[row * kBoardColumns + col].Get() : nullptr;
}

GirdBoss* GirdView::GetGirdBoss(int id) const {
  return id >= 0 && id < kBlockCount ? listGirdBoss[id].Get() : nullptr;
}

GirdView::Cells GirdView::Area(int firstRow, int lastRow, int firstCol, int lastCol) const {
  Cells cells;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int col = firstCol; col <= lastCol; ++col) {
      // Skipping null cells is what cuts an area at the edges, so callers may pass rows and
      // columns beyond the board.
      if (GirdNote* cell = GetGirdById(row, col)) cells.push_back(cell);
    }
  }
  return cells;
}

GirdNote* GirdView::GetRandomNote() const {
  // Only stones rule a cell out here; one with an enemy or an item can still be drawn.
  return AnyOf(Where(Area(1, kLastRow - 1, 0, kLastColumn - 1), std::not_fn(&GirdNote::hasStone)));
}

GirdNote* GirdView::GetRandomNoteOut() const {
  return AnyOf(Free(Area(1, kLastRow, 0, kLastColumn - 1)));
}

// Takes a snapshot that replaces the last one. GetRandomAvailableNote removes what it hands out
// but does not check again that the cell is still free.
void GirdView::GetNotesAvailable() {
  const Cells cells = Free(Area(1, kLastRow - 1, 0, kLastColumn - 1));
  listNotesAvailable.assign(cells.begin(), cells.end());
}

GirdNote* GirdView::GetRandomAvailableNote() { return TakeAny(listNotesAvailable).Get(); }

GirdView::Cells GirdView::GetGridNotes(int row) const {
  Cells cells = Free(Area(1, row, 0, kLastColumn));
  // Nearest row first: for row 3 the order is 3, 2, 1. The sort is stable, so columns stay left to
  // right within a row.
  std::ranges::stable_sort(cells, std::greater(), &GirdNote::row);
  return cells;
}

GirdNote* GirdView::GetNote(int row) const { return AnyOf(GetGridNotes(row)); }

GirdView::Cells GirdView::GetNotes(int count, int row) const {
  Cells pool = GetGridNotes(row);
  Cells drawn;
  // An emptied pool goes on giving null: five asked of three free cells gives three cells, then
  // two nulls.
  for (int i = 0; i < count; ++i) drawn.push_back(TakeAny(pool));
  return drawn;
}

GirdNote* GirdView::GetGirdOut() const { return AnyOf(Free(Area(0, 0, 0, kLastColumn))); }

GirdBoss* GirdView::GirdBoss() const {
  std::vector<vantor::GirdBoss*> entries;
  for (int i = 0; i < kEntryBlockCount; ++i) entries.push_back(GetGirdBoss(kFirstEntryBlock + i));
  if (auto* block = AnyOf(Where(entries, &vantor::GirdBoss::CanSpawnItem))) return block;
  return AnyOf(Where(entries, std::not_fn(&vantor::GirdBoss::HasStone)));
}

GirdBoss* GirdView::GetNextGirdBoss(const vantor::GirdBoss& current) const {
  const auto& front = current.frontGird;
  if (!front || front->CanMoveNext()) return front.Get();
  // A front block that is barred by anything but a stone makes the boss wait; only a stone sends
  // it sideways, right before left.
  if (!front->FrontHasStone()) return nullptr;
  if (current.girdRight && current.girdRight->CanMoveRight()) return current.girdRight.Get();
  if (current.girdleft && current.girdleft->CanMoveLeft()) return current.girdleft.Get();
  return nullptr;
}

GirdView::Cells GirdView::Get3Size(const GirdNote& cell) const {
  Cells cells;
  // The cell's own row comes first, then the one behind, then the one ahead. In the corner (0, 0)
  // four cells remain.
  for (int row : {cell.row, cell.row - 1, cell.row + 1}) {
    std::ranges::copy(Area(row, row, cell.col - 1, cell.col + 1), std::back_inserter(cells));
  }
  return cells;
}

// Works outward one step at a time, so nearer cells come first. Away from the edges, distance 2
// gives 1 + 2 * 8 = 17 cells, not the 25 of a full square.
GirdView::Cells GirdView::GetSquareGridNotes(const GirdNote& cell, int distance) const {
  constexpr std::pair<int, int> kRays[] = {{1, 0},  {-1, 0}, {0, 1},   {0, -1},
                                           {1, -1}, {1, 1},  {-1, -1}, {-1, 1}};
  Cells cells{GetGirdById(cell.row, cell.col)};
  for (int step = 1; step <= distance; ++step) {
    for (const auto& [down, right] : kRays) {
      GirdNote* reached = GetGirdById(cell.row + down * step, cell.col + right * step);
      if (reached) cells.push_back(reached);
    }
  }
  return cells;
}

GirdView::Cells GirdView::GetSmokeB14Zone(const GirdNote& cell) const {
  return Area(cell.row - 1, cell.row + 2, cell.col - 1, cell.col + 2);
}

int GirdView::GetEnemyInCol(int col) const {
  const auto hasEnemy = [](const GirdNote* cell) { return cell->enemy != nullptr; };
  return static_cast<int>(std::ranges::count_if(Area(1, kLastRow, col, col), hasEnemy));
}

void GirdView::Get3LastRow() {
  for (const GirdNote* cell : Area(kLastRow - 2, kLastRow, 0, kLastColumn)) {
    if (cell->enemy) cell->enemy->SetRycecle();
  }
}

}  // namespace vantor

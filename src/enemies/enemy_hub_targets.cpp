// How balls, powerups and healers find their targets among the enemies.

#include <algorithm>
#include <span>

#include "battle/level_manager.h"
#include "board/balls/ball_hub.h"
#include "board/cells/gird_view.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "engine/math/random.h"
#include "platform/log.h"
#include "powerups/effects/falling_strikes.h"
#include "powerups/effects/vfx_hub.h"

namespace vantor {
namespace {

using Enemies = EnemyHub::Enemies;

// One step of a ray. Rays multiplies it by the distance from the centre.
struct Direction {
  int rows;
  int columns;
};

/// The four of a plus, then the diagonals.
constexpr Direction kStar[] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                               {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
// Relies on the order of kStar: its first four entries must stay the straight ones.
constexpr auto kPlus = std::span(kStar).first<4>();

// Goes ring by ring, so nearer cells come first, and drops those off the board. A distance of 2
// gives at most 17 cells for the star and 9 for the plus; 0 gives the centre alone. Cells between
// the rays, such as one row and two columns away, are not included.
std::vector<GirdNote*> Rays(GirdNote& centre, int distance, std::span<const Direction> directions) {
  std::vector<GirdNote*> cells{&centre};
  for (int step = 1; step <= distance; ++step) {
    for (const auto [rows, columns] : directions) {
      GirdNote* cell =
          Level().gird->GetGirdById(centre.row + rows * step, centre.col + columns * step);
      if (cell) cells.push_back(cell);
    }
  }
  return cells;
}

// Targets are picked when the icicles start, one for each living enemy, and the damage travels
// with the icicle.
void DropIcicles(const std::vector<GirdNote*>& cells, const DamageBall& damage) {
  for (const GirdNote* cell : cells) {
    if (Enemy* target = cell->LivingEnemy()) {
      Level().vfxHub->GetVfx<IcePowerup>(Vfx::IcePowerup).StartAnim(target, damage);
    }
  }
}

// The sort is stable and AllEnemy lists the oldest first, so of two equal enemies the older stays
// ahead.
Enemies SortedBy(Enemies enemies, int EnemyData::*key) {
  std::ranges::stable_sort(enemies, {}, [key](Enemy* enemy) { return enemy->Model().data.*key; });
  return enemies;
}

Enemy* First(const Enemies& enemies) { return enemies.empty() ? nullptr : enemies.front(); }

/// By the share of HP left. An exchange sort, since its way with ties decides who is targeted.
Enemies SortEnemyInPercentHP(Enemies enemies) {
  // A swap can carry an older enemy past its equals. With A and B at 50% and C at 20%, C changes
  // places with A and the order becomes C, B, A, where a stable sort would give C, A, B.
  for (auto low = enemies.begin(); low != enemies.end(); ++low) {
    for (auto other = low + 1; other != enemies.end(); ++other) {
      if ((*other)->Model().GetProgessHp() < (*low)->Model().GetProgessHp()) {
        std::iter_swap(low, other);
      }
    }
  }
  return enemies;
}

// Each pick is compared only with the one before it, so a lane can come back. If the most wounded
// stand in rows 3, 3 and 5, three picks take row 3, then 5, then the other enemy in 3.
Enemies WoundedInLanes(Enemies candidates, int quantity, const int GirdNote::*lane) {
  if (candidates.empty()) return {};
  candidates = SortEnemyInPercentHP(std::move(candidates));
  Enemies picks;
  while (std::ssize(picks) < quantity) {
    const auto next = std::ranges::find_if(candidates, [&](const Enemy* enemy) {
      return picks.empty() || (*enemy->girdNote).*lane != (*picks.back()->girdNote).*lane;
    });
    if (next == candidates.end()) break;
    picks.push_back(*next);
    candidates.erase(next);
  }
  // Fills up with null when the lanes ran out, so callers must check each entry. Without any
  // enemies the early return above gives an empty list instead.
  picks.resize(static_cast<std::size_t>(std::max(quantity, 0)));
  return picks;
}

/// From the far end, so that each has made room before the next is pushed. Row 0 is left alone.
Enemies InColumn(int col) {
  // The column must be on the board, since the cell is used without a null check.
  Enemies column;
  for (int row = 1; row < kBoardRows; ++row) {
    if (Enemy* enemy = Level().gird->GetGirdById(row, col)->LivingEnemy()) column.push_back(enemy);
  }
  return column;
}

}  // namespace

Enemy* EnemyHub::EnemyLowHp() const { return First(SortedBy(AllEnemy(), &EnemyData::Hp)); }

Enemies EnemyHub::EnemysLowHp() const {
  Enemies sorted = SortedBy(AllEnemy(), &EnemyData::Hp);
  // A lone enemy is dropped too, so callers get either a full pair or nothing.
  sorted.resize(sorted.size() < 2 ? 0 : 2);
  return sorted;
}

Enemies EnemyHub::EnemiesLowPercentHP() const {
  return SortedBy(AllEnemy(), &EnemyData::HpDefault);
}

Enemy* EnemyHub::ELowPercentHp() const { return First(EnemiesLowPercentHP()); }

Enemies EnemyHub::EnemiesLowHPInRow(int quantity) const {
  return WoundedInLanes(AllEnemy(), quantity, &GirdNote::row);
}

Enemies EnemyHub::EnemiesLowHPInCol(int quantity) const {
  return WoundedInLanes(AllEnemy(), quantity, &GirdNote::col);
}

Enemy* EnemyHub::RandomEnemy(const Enemy* except) const {
  Enemies others = AllEnemy();
  // With no exception given this removes nothing, because AllEnemy holds no null entries.
  std::erase(others, except);
  return others.empty() ? nullptr : Random::Rules().Pick(others);
}

bool EnemyHub::CheckTypeEnemy(const Enemy& enemy, EnemyDefine kind) { return enemy.Type() == kind; }

std::vector<GirdNote*> EnemyHub::GetNotesOnSquare(GirdNote& cell, int distance) {
  return Rays(cell, distance, kStar);
}

void EnemyHub::DealDamageShapePlus(GirdNote& cell, int distance, const DamageBall& damage) {
  DropIcicles(Rays(cell, distance, kPlus), damage);
}

void EnemyHub::DealDamageShapeSquare(GirdNote& cell, int distance, const DamageBall& damage) {
  DropIcicles(GetNotesOnSquare(cell, distance), damage);
}

// Only stores the number of pushes. Nobody moves until SetPushColum is called for the same column.
void EnemyHub::PushEnemyColum(int col, int quantity) {
  for (Enemy* enemy : InColumn(col)) {
    enemy->Control().SetOnPushUp(quantity);
    Log::Warning("PushEnemyColum: {}", quantity);
  }
}

void EnemyHub::SetPushColum(int col) {
  for (Enemy* enemy : InColumn(col)) enemy->ActionPushUp();
  // Clears the ball hub's flag even when the column was empty.
  Level().ballHub->SetPushColum(false);
}

}  // namespace vantor

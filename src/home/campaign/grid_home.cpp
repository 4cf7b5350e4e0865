/*
 * Draws a miniature board of six columns by eight rows with nine places for enemies. `Build` makes
 * every node once; the later calls only tint cells and change, hide or move what is there. The
 * colours come from the current zone, but the enemies from the zone that the caller names.
 */
#include "home/campaign/grid_home.h"

#include <array>

#include "data/data_constants.h"
#include "data/tables/zone_data.h"
#include "enemies/tables/enemy_info.h"
#include "engine/math/random.h"
#include "engine/rig/rig.h"
#include "foundations/kit/kit.h"

namespace vantor {
namespace {

constexpr int kRows = 8;
constexpr int kColumns = 6;
constexpr int kSlots = 9;
constexpr int kSlotsOfShortZone = 6;
constexpr int kShortZoneWaves = 40;
constexpr float kEnemyScale = 0.86f;
/// From a cell's centre to that of an enemy whose feet are on it.
constexpr Vec2 kStandingOffset{0, 40};

/// Cells far enough apart that no enemy hides another.
constexpr std::array kEnemyCells = {6, 8, 10, 19, 21, 23, 30, 32, 34, 43, 45, 47};
// Each place takes the cell at its own index in the shuffled list, so the list may not be shorter
// than the places.
static_assert(kEnemyCells.size() >= kSlots);

// Gives one entry per tier, so an enemy listed in several groups turns up more often. Keys without
// an info are left out, and the result can be empty.
std::vector<const EnemyInfoContainer*> FiguresOf(const Zone& zone) {
  std::vector<const EnemyInfoContainer*> figures;
  for (const EnemyZone& group : zone.ZoneData) {
    for (const EnemyTier& tier : group.Enemies) {
      if (const auto* info = DataConstants::EnemyInfo().GetInfo(tier.Key)) figures.push_back(info);
    }
  }
  return figures;
}

}  // namespace

GridHome& GridHome::Build(Node& board) {
  auto& grid = board.Add<GridHome>();
  const Vec2 cell = board.Size() / Vec2{kColumns, kRows};
  for (int index = 0; index < kRows * kColumns; ++index) {
    // Index 8 is column 2 of row 1, so its centre lies 2.5 cells from the left and 1.5 down.
    const Vec2 at = cell * (Vec2{index % kColumns, index / kColumns} + 0.5f);
    grid.listNote.emplace_back(
        kit::Panel(board, kit::TopLeft(at.x, -at.y, cell.x, cell.y), "board/cell_home"));
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    Node& node = kit::Group(board, "Enemy", kit::Sized(0));
    node.SetScale(kEnemyScale);
    kit::Icon(node, "enemies/shadow", kit::Centre(0, -58, 128));
    grid.listEnemies.emplace_back(node.AddChild("Figure").Add<Rig>());
  }
  return grid;
}

void GridHome::UpdateColorGrid() {
  const Zone& zone = DataConstants::ZoneData().CurrentZone();
  for (int index = 0; index < kRows * kColumns; ++index) {
    // Row and column are added because a row has an even number of cells: by index alone, whole
    // columns would share a colour.
    const bool even = (index / kColumns + index % kColumns) % 2 == 0;
    listNote[index]->SetTint((even ? zone.HighlightColor : zone.NormalColor).WithAlpha(1));
  }
}

void GridHome::UpdateEnemiesZone(int zone) {
  if (zone <= 0) return;
  auto cells = kEnemyCells;
  Random::Looks().Shuffle(cells);
  // Has to come before the loop, which relies on the places it switches on and on the clip of the
  // rig it sets.
  ShowFiguresOf(zone);

  for (int slot = 0; slot < kSlots; ++slot) {
    Rig& rig = *listEnemies[slot];
    Node& stand = *rig.GetNode().Parent();
    if (!stand.IsActiveSelf()) continue;
    stand.SetLocalPosition(listNote[cells[slot]]->GetNode().LocalPosition() + kStandingOffset);
    // A random start keeps equal enemies from idling in step.
    rig.SetTrackTime(Random::Looks().Range(0.f, rig.ClipLength("Idle")));
  }
}

void GridHome::ShowFiguresOf(int zone) {
  if (zone <= 0) return;
  const Zone& row = DataConstants::ZoneData().GetZone(zone);
  const auto figures = FiguresOf(row);
  // A zone of 40 waves shows six enemies, one of 41 shows nine.
  const int shown = row.MaxWave <= kShortZoneWaves ? kSlotsOfShortZone : kSlots;
  for (int slot = 0; slot < kSlots; ++slot) {
    Rig& rig = *listEnemies[slot];
    Node& stand = *rig.GetNode().Parent();
    stand.SetActive(slot < shown && !figures.empty());
    // Also keeps the modulo below from dividing by zero when the zone has no figures.
    if (!stand.IsActiveSelf()) continue;
    // Four figures fill nine places as 0 1 2 3 0 1 2 3 0.
    rig.SetRig(figures[slot % figures.size()]->dataAsset);
    rig.Play("Idle", true);
  }
}

}  // namespace vantor

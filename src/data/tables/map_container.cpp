/*
 * Loads the obstacle map of each listed zone and hands out copies by zone number. Each map is
 * parsed from text into cell numbers, then checked so that its stones cannot block play, and only
 * then stored.
 */
#include "data/tables/map_container.h"

#include <algorithm>

#include "data/data_constants.h"
#include "data/tables/table_reading.h"

namespace vantor {
namespace {

constexpr int kRows = 8;
constexpr int kColumns = 6;
constexpr int kLastBossEntryRow = 3;

/// Stones must leave the way open for every enemy, or a battle could not be finished.
void CheckStones(const ObstacleMap& map, const Document& where) {
  const auto isStone = [&](int row, int column) {
    return std::ranges::count(map.stones, row * kColumns + column) > 0;
  };
  bool bossFits = false;
  for (int row = 0; row < kRows; ++row) {
    // Dividing by the column count gives a cell's row: cell 14 is in row 14 / 6 = 2, column 2.
    const auto stones =
        std::ranges::count(map.stones, row, [](int cell) { return cell / kColumns; });
    where.Require(stones == 0 || (row > 1 && row < kRows - 1),
                  "no stone may stand in row 0, 1 or 7");
    where.Require(stones < kColumns, "stones must not seal a row");
    // A boss room is a block of 2 x 2 cells without stones whose upper row is 1, 2 or 3. One such
    // block anywhere is enough: a lone stone on cell 14 still leaves columns 0 and 1 of rows 1 and
    // 2.
    if (row < 1 || row > kLastBossEntryRow) continue;
    for (int column = 0; column + 1 < kColumns; ++column) {
      bossFits = bossFits || !(isStone(row, column) || isStone(row, column + 1) ||
                               isStone(row + 1, column) || isStone(row + 1, column + 1));
    }
  }
  where.Require(bossFits, "stones must leave a boss room to enter");
}

}  // namespace

ObstacleMap ObstacleMap::Parse(std::string_view text) {
  ObstacleMap map;
  int cell = 0;
  for (char mark : text) {
    // Skipped before the cell is counted, so line breaks and spaces can lay out the text freely.
    if (mark < '0' || mark > '2') continue;
    if (mark == '1') map.stones.push_back(cell);
    if (mark == '2') map.smoke.push_back(cell);
    // Reading ends after 48 cells. A shorter text is accepted, and the cells it doesn't reach are
    // empty.
    if (++cell == kRows * kColumns) break;
  }
  return map;
}

const MapContainer& DataConstants::MapContainer() { return Load<vantor::MapContainer>(); }

MapContainer::MapContainer(const Document& table) {
  for (const Document& row : table["maps"].Items()) {
    const ObstacleMap map = ObstacleMap::Parse(row["cells"].Text());
    CheckStones(map, row["cells"]);
    // If a zone is listed twice, emplace keeps its first map.
    maps.emplace(ReadPositive(row["zone"]), map);
  }
}

ObstacleMap MapContainer::GetMap(int zone) const {
  const auto found = maps.find(zone);
  return found != maps.end() ? found->second : ObstacleMap{};
}

}  // namespace vantor

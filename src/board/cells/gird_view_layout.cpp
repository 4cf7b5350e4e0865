/*
 * Builds the board's node tree in a fixed order: cells, then the boss blocks that look their
 * corners up among them, then the barriers. Cells and blocks are appended in the order of their
 * index, which GirdView's lookups rely on.
 */
#include "board/cells/gird_view.h"

#include <fmt/format.h>

#include "board/geometry.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace vantor {
namespace {

constexpr float kWallThickness = 1;
constexpr float kWallBottomY = -9;

void AddBarrier(Node& board, const char* name, Rect box, int layer, const char* tag) {
  Node& barrier = board.AddChild(name);
  barrier.SetLocalPosition(box.Centre());
  barrier.SetLayer(layer);
  barrier.SetTag(tag);
  barrier.Add<Collider>(box.Size());
}

/// The four sides overlap at the corners, so that no ray finds a way between them.
void AddBarriers(Node& board) {
  const Rect inner = kBoardBounds;
  const Rect outer{{inner.min.x - kWallThickness, kWallBottomY}, inner.max + kWallThickness};
  const auto addWall = [&board](const char* name, Rect box) {
    AddBarrier(board, name, box, Layers::kInviroment, Tags::kWall);
  };
  addWall("WallLeft", {outer.min, {inner.min.x, outer.max.y}});
  addWall("WallRight", {{inner.max.x, outer.min.y}, outer.max});
  addWall("WallTop", {{outer.min.x, inner.max.y}, outer.max});
  // Reaches from the walls' bottom up to kCollectionLineY across the full outer width. Its layer
  // keeps rays from hitting it, and its tag tells it from a wall.
  AddBarrier(board, "CollectionLine", {outer.min, {outer.max.x, kCollectionLineY}},
             Layers::kIgnoreRaycast, Tags::kPoolBall);
}

void AddCells(GirdView& board) {
  Node& cells = board.GetNode().AddChild("Cells");
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardColumns; ++col) {
      Node& cell = cells.AddChild(fmt::format("N [R{}, C{}]", row, col));
      cell.SetLocalPosition(CellCentre(row, col));
      auto& tile = cell.Add<Sprite>("board/cell", BoardOrder::kTiles);
      // The position in the list must equal row * kBoardColumns + col, as GetGirdById computes it,
      // so the loops may not be swapped.
      board.listNote.emplace_back(cell.Add<GirdNote>(board, tile, row, col));
    }
  }
}

void AddBlocks(GirdView& board) {
  Node& blocks = board.GetNode().AddChild("Blocks");
  for (int id = 0; id < kBlockCount; ++id) {
    // Blocks start one cell apart and so overlap: the block at row 1, column 2 covers columns 2
    // and 3 of rows 1 and 2, and shares two of those cells with the block to its right.
    const int row = id / kBlockColumns;
    const int col = id % kBlockColumns;
    auto& block = blocks.AddChild(fmt::format("Block {}", id)).Add<GirdBoss>();
    block.Id = id;
    block.n1 = board.GetGirdById(row, col);
    block.n2 = board.GetGirdById(row, col + 1);
    block.n3 = board.GetGirdById(row + 1, col);
    block.n4 = board.GetGirdById(row + 1, col + 1);
    block.n1->girdBoss = block;
    block.GetNode().SetLocalPosition(block.Postion());
    // Neighbours to the left and behind have lower ids and already exist, so each link is made in
    // both directions here. Blocks at an edge keep a null link on that side.
    if (col > 0) {
      block.girdleft = board.listGirdBoss[id - 1];
      block.girdleft->girdRight = block;
    }
    if (row > 0) {
      block.BackGird = board.listGirdBoss[id - kBlockColumns];
      block.BackGird->frontGird = block;
    }
    board.listGirdBoss.emplace_back(block);
  }
}

}  // namespace

GirdView& BuildBoard(Node& parent) {
  auto& board = parent.AddChild("Board").Add<GirdView>();
  AddCells(board);
  AddBlocks(board);
  AddBarriers(board.GetNode());
  return board;
}

}  // namespace vantor

#pragma once

#include <string_view>

#include "engine/math/geometry.h"

namespace vantor {

inline constexpr int kBoardRows = 8;
inline constexpr int kBoardColumns = 6;
inline constexpr int kCellCount = kBoardRows * kBoardColumns;
/// Boss blocks overlap: one starts at every cell that has a neighbour to its right and below it.
inline constexpr int kBlockColumns = kBoardColumns - 1;
inline constexpr int kBlockCount = (kBoardRows - 1) * kBlockColumns;

// Lengths are world units.

inline constexpr float kCellSize = 1.5f;
/// The inner faces of the walls, and the near edge of the last row.
inline constexpr Rect kBoardBounds{{-4.5f, -5.5f}, {4.5f, 6.5f}};
/// Boxes fill their cells exactly, since a ray would slip through any gap.
inline constexpr Vec2 kUnitBox{kCellSize, kCellSize};
inline constexpr Vec2 kBossBox{2 * kCellSize, 2 * kCellSize};

/// Where the hero starts; balls leave from wherever the hero stands.
inline constexpr Vec2 kHeroStart{0, -7};
/// Balls that come down to this height are home.
inline constexpr float kCollectionLineY = -7.1f;
/// Letting go at this height or lower takes the shot back.
inline constexpr float kCancelLineY = -8.35f;
/// Longer than any straight line inside the walls.
inline constexpr float kRayReach = 20;

constexpr bool IsOnBoard(int row, int col) {
  return row >= 0 && row < kBoardRows && col >= 0 && col < kBoardColumns;
}

/// Row 0 is the far one, and column 0 the left one.
constexpr Vec2 CellCentre(int row, int col) {
  return {kBoardBounds.min.x + kCellSize * (static_cast<float>(col) + 0.5f),
          kBoardBounds.max.y - kCellSize * (static_cast<float>(row) + 0.5f)};
}

/// The physics layers of the battle, for `Node::SetLayer` and `MaskOf`.
struct Layers {
  /// Walls and stones: balls bounce off them.
  static constexpr int kInviroment = 1;
  static constexpr int kEnemy = 2;
  /// Enemies that balls pass through.
  static constexpr int kIgnoreDamage = 3;
  /// The collection line.
  static constexpr int kIgnoreRaycast = 4;
  static constexpr int kItem = 5;
  static constexpr int kShootingArea = 6;
  static constexpr int kAimBand = 7;
};

/// What a collider is to a ball, whichever layer it is on.
struct Tags {
  static constexpr char kEnemy[] = "Enemy";
  static constexpr char kBall[] = "Ball";
  static constexpr char kWall[] = "Wall";
  static constexpr char kPoolBall[] = "PoolBall";

  /// Whether it marks one part of a large enemy, whose `Enemy` is on the parent node.
  static constexpr bool IsEnemyPart(std::string_view tag) {
    return tag == "C1" || tag == "C2" || tag == "C3" || tag == "C4";
  }
};

/// The order of drawing on the board. Enemies and stones take their cell's index, from 0 to 47.
struct BoardOrder {
  static constexpr int kTiles = -50;
  static constexpr int kHazards = -20;
  static constexpr int kItems = 100;
  static constexpr int kSmoke = 120;
  static constexpr int kAim = 250;
  static constexpr int kBalls = 600;
  static constexpr int kNumbers = 1000;
};

}  // namespace vantor

#pragma once

namespace vantor {

/// The order of drawing among the parts of one enemy.
struct EnemyLayer {
  enum : int { kShadow, kFigure, kIce, kAilments, kBarTrack, kBarFill, kNumber };
};

/// A boss's shadow and ailments are a unit's, this many times as large.
constexpr float FigureScale(bool isBoss) { return isBoss ? 2 : 1; }

}  // namespace vantor

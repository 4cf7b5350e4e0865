#pragma once

#include "engine/math/geometry.h"

namespace vantor {

/// The logical screen, which every window is letterboxed to.
inline constexpr Vec2 kScreenPixels{1080, 1920};
/// A pixel of that screen is also one unit of a canvas.
inline constexpr float kPixelsPerUnit = 100;
inline constexpr float kUnitsPerPixel = 1 / kPixelsPerUnit;
/// What the screen shows of the world.
inline constexpr Rect kScreenInWorld{{-5.4f, -9.6f}, {5.4f, 9.6f}};

/// From the world, or a canvas, to pixels of the screen counted from the top left.
inline constexpr Affine kWorldToScreen{
    {kPixelsPerUnit, 0}, {0, -kPixelsPerUnit}, {kScreenPixels.x / 2, kScreenPixels.y / 2}};

/// From pixels, counted from the top left. A shaking camera does not move the answer.
inline Vec2 ScreenToWorld(Vec2 pixel) {
  return Vec2{pixel.x - kScreenPixels.x / 2, kScreenPixels.y / 2 - pixel.y} / kPixelsPerUnit;
}

inline Vec2 WorldToScreen(Vec2 world) {
  return kScreenPixels / 2.f + Vec2{world.x, -world.y} * kPixelsPerUnit;
}

}  // namespace vantor

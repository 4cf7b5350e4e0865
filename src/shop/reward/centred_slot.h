#pragma once

#include <algorithm>

#include "engine/math/geometry.h"

namespace vantor {

/// Where the nth of so many prizes stands when they fill centred rows: in steps from their middle.
inline Vec2 CentredSlot(std::size_t nth, std::size_t count, std::size_t perRow) {
  const std::size_t row = nth / perRow;
  const Vec2 last(std::min(perRow, count - row * perRow) - 1, (count - 1) / perRow);
  return (Vec2(nth % perRow, row) - last / 2.f) * Vec2{1, -1};
}

}  // namespace vantor

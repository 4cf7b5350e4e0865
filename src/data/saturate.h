#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vantor {

/// The nearest value that an int can hold.
constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// A sum that stops at the ends of the int range.
constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }

/// A saturating sum that also stops at 0, as most of the player's counters do.
constexpr int AddToCount(int count, int change) {
  return std::max(0, SaturatingAdd(count, change));
}

}  // namespace vantor

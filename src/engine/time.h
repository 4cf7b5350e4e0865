#pragma once

#include <cstdint>

namespace vantor {

/// Sums of frame times fall a hair short of round figures; this much short counts as there.
inline constexpr double kTimeSlackSeconds = 1e-5;

/// The running engine's time, which is made of its steps and never of the wall clock.
struct Time {
  /// Seconds in this frame, times the time scale.
  static float Delta();
  /// Seconds in this frame, whatever the time scale.
  static float RealDelta();
  /// Seconds since the engine started, scaled and not.
  static double Now();
  static double RealNow();
  static std::int64_t Frame();
  static float Scale();
  static void SetScale(float scale);
};

}  // namespace vantor

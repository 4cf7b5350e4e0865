#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace vantor {

/// The day stamp that drives the once-a-day reset.
struct NewDay {
  Ticks TimeOfTomorrow = 0;  ///< Despite its name, the moment of the last reset.

  /// Stamps today without resetting anything.
  void SetTimeDefaut();
  /// Whether today is any other date than the stamped one.
  bool CanResetTime() const;
  /// Seconds past the next midnight, so never positive.
  std::int64_t GetCurrentTime() const;
  /// The daily reset: renews everything that is limited per day, and counts a log-in.
  void ResetTime();
};

}  // namespace vantor

#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace vantor {

/// The super pack, offered for twelve hours at every fifth account level until it is taken.
struct SuperPackData {
  bool IsUnlocked = false;  ///< An offer window is open.
  bool IsPurchased = false;
  int Zone = 0;          ///< The unlocked zone when the window opened.
  Ticks TimeRemain = 0;  ///< The end of the window; 0 without one.

  /// Opens a window, unless one is open or the pack was taken.
  void Offer();
  /// Starts the twelve hours of an open window that has no end yet.
  void ResetTime();
  /// Seconds past the end of the window: negative while it is open.
  std::int64_t GetRefreshTime() const;
  /// Whether there is nothing on offer. It also closes a window that has run out.
  bool IsTimeUp();
  int Coins() const { return Zone * 200 + 1800; }
};

}  // namespace vantor

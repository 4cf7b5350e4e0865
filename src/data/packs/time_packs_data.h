#pragma once

#include <array>

namespace vantor {

/// Which of today's time packs were taken.
struct TimePacksData {
  static constexpr int kMostPacks = 6;

  bool IsOpened = false;  ///< The popup was seen today.
  int ZoneInDay = 0;      ///< The unlocked zone at the last daily reset, which scales the coins.
  std::array<bool, kMostPacks> DailyPackData{};

  void ResetDaily();
};

}  // namespace vantor

#pragma once

namespace vantor {

/// The player's place in the line of milestone chests.
struct WaveReward {
  int CurrentReward = 0;  ///< The next chest to claim; the number of chests once all are claimed.

  void NextReward();
};

}  // namespace vantor

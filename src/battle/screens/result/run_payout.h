#pragma once

#include <string>

namespace vantor {

/// Credits everything that the run has earned, won or lost: account EXP and the prizes of the
/// levels that it brings, coins, gems, season points and the loot.
void PayOutRun(int waveReached);

/// The share of players that the result claims to have been beaten, such as "9.27". It is made up
/// from how far the player has come; `zoneCount` includes the unplayed row 0.
std::string FakePercentBeatPlayer(int zone, int zoneCount, int wave, int maxWave);

}  // namespace vantor

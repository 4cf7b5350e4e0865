#pragma once

#include <string_view>
#include <vector>

#include "data/kinds/wave_type.h"

namespace vantor {

class Document;

/// Rolls each wave of the current zone: how hard it is, how many enemies it brings and from which
/// tier each comes.
struct WaveCalculator {
  static constexpr std::string_view kFile = "tables/waves.json";

  explicit WaveCalculator(const Document& table);

  void ResetHardRatio() { hardRatio = 0; }
  /// Some wave numbers are always VeryHard; between them its chance grows with every roll.
  WaveType GetWaveType(int wave);
  int GetEnemyCount(WaveType type) const;
  /// The tier of one enemy, among those that the current wave has unlocked.
  int GetTierEnemy(WaveType type) const;

 private:
  /// Cumulative percentages.
  using Odds = std::vector<int>;

  struct WaveShape {
    WaveType Type;
    int fewestEnemies;
    int mostEnemies;
    std::vector<Odds> tierOdds;  ///< With up to two, with three and with more tiers unlocked.
  };

  std::vector<WaveShape> shapes;
  Odds earlyTypeOdds;
  Odds lateTypeOdds;
  int hardRatio = 0;
};

}  // namespace vantor

#pragma once

#include <string>
#include <string_view>

namespace vantor {

/// Values of the compact form that mean nothing to the game. They go back up as they came down.
struct EchoedValues {
  int storeHr = 0;
  int waveRewardM = 0;
  double afkCoin = 0;
  double afkExp = 0;
  double afkBallCard = 0;
};

/// Converts between the live state and the compact short-key text that the save server keeps.
class DataFactory {
 public:
  std::string ConvertDataToSave() const;

  /// Loads a text over the live state, with every value clamped to what play can produce. A text
  /// that is not of the compact form, in whole or in part, changes nothing and gives false.
  [[nodiscard]] bool FillStringToData(std::string_view text);

 private:
  EchoedValues echoed;
};

}  // namespace vantor

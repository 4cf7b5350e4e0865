#pragma once

#include <string_view>
#include <vector>

namespace vantor {

class Document;

enum class SpinPrizeType { Coin, Gem };

/// One slice of the lucky wheel.
struct SpinPrize {
  SpinPrizeType Type = SpinPrizeType::Coin;
  int Amount = 0;
  /// The highest roll of 1 to 100 that stops on it.
  int Ratio = 0;
};

/// The lucky wheel's slices, clockwise from the top.
struct SpinPrizeData {
  static constexpr std::string_view kFile = "tables/spin_prizes.json";
  static constexpr int kSlices = 6;
  explicit SpinPrizeData(const Document& table);

  std::vector<SpinPrize> Prizes;

  bool IsCoin(int slice) const { return Prizes.at(slice).Type == SpinPrizeType::Coin; }
  /// Coins grow with the highest unlocked zone; gems do not.
  int GetPrizeAmount(int slice) const;
  int SliceForRoll(int roll) const;
  /// Draws a slice. The player's luck is a chance of the second one outright.
  int GetRandomItem() const;
};

}  // namespace vantor

#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace vantor {

/// A stream of random numbers that is the same on every machine for the same seed.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  /// The running engine's stream for anything that changes the outcome of the game.
  static Random& Rules();
  /// Its stream for what is only seen or heard, so that looks never disturb a replay.
  static Random& Looks();

  // Defined here, as they are drawn by the thousand in a frame.
  std::uint64_t Next() {
    std::uint64_t mixed = state += kStep;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
  }
  /// Moves on past one number without working it out, as `Next` would.
  void Skip() { state += kStep; }
  /// From `low` up to but not including `high`; `low` when the range is empty.
  int Range(int low, int high);
  float Range(float low, float high) {
    const float fraction = static_cast<float>(Next() >> 40) * 0x1p-24f;
    return low + (high - low) * fraction;
  }
  /// Whether a roll of 1 to 100 is at most `percent`.
  bool Chance(int percent) { return Range(1, 101) <= percent; }

  /// One element of a list that is not empty.
  template <class List>
  decltype(auto) Pick(List& list) {
    return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
      std::swap(list[i], list[Range(0, i + 1)]);
    }
  }

 private:
  /// What the state moves on by for each number.
  static constexpr std::uint64_t kStep = 0x9e3779b97f4a7c15;

  std::uint64_t state;
};

}  // namespace vantor

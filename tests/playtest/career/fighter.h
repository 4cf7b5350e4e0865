#pragma once

#include <cstdint>
#include <random>
#include <set>

#include "data/kinds/enemy_define.h"
#include "playtest/autoplay.h"

namespace vantor {

enum class Aim {
  /// Finds the best shot, but with a human hand, which spoils any long chain of bounces.
  Careful,
  Random
};

/// How one battle went.
struct BattleReport {
  bool won = false;
  int wave = 0;
  int turns = 0;
  /// The turns taken from the last wave on, which is the length of the last boss fight.
  int finaleTurns = 0;
  int startingHp = 0;
  int lowestHpPercent = 100;
  /// The enemies on the board at a shot, on average.
  float crowd = 0;
  float minutes = 0;
  std::set<EnemyDefine> kindsMet;
};

/// The career's player in a battle: an autoplayer with an imperfect aim, who keeps score.
class Fighter {
 public:
  Fighter(Driver& driver, Aim aim, std::uint64_t seed);

  /// Plays the running battle until it is won or lost.
  BattleReport Fight();

 private:
  float Heading();

  Driver& driver;
  Autoplayer player;
  Aim aim;
  std::mt19937_64 hand;
};

}  // namespace vantor

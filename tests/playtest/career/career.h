#pragma once

#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/kinds/game_mode.h"
#include "platform/clock.h"
#include "playtest/career/fighter.h"
#include "playtest/career/home_hand.h"

namespace vantor {

struct CareerOptions {
  /// The career ends when this zone is won. Without one it plays the whole campaign, and goes on
  /// until the collection is complete.
  std::optional<int> lastZone;
  Aim aim = Aim::Careful;
  bool neverUpgrades = false;
};

/// How a zone went.
struct ZoneReport {
  int zone = 0;
  std::vector<BattleReport> attempts;

  bool IsWon() const { return attempts.back().won; }
};

/// Plays the campaign by touch, as a keen player would: two sittings a day, each of an hour at
/// most, with everything claimed and spent between battles. It prints a line per zone.
class Career {
 public:
  /// A zone that takes more has stalled the career.
  static constexpr int kMostAttempts = 15;

  Career(Driver& driver, const CareerOptions& options, std::ostream& out);

  /// Starts the game and plays. False if the career stalled, or never got all there is to get.
  bool Play();
  const std::vector<ZoneReport>& Zones() const { return zones; }

 private:
  bool WinZone(int zone);
  /// Does the errands, and rests if need be, until there is stamina and time for a battle.
  void GetReady();
  void RunErrands();
  void RestUntilNextSitting();
  BattleReport FightInCampaign();
  /// Plays the battle that has begun, and returns home.
  BattleReport Fight();
  void PlayDailyMode(GameMode mode);
  bool CompleteCollection();
  /// What the player has yet to meet, own or finish; empty when there is nothing.
  std::string WhatIsLeft() const;
  int Day() const;
  void Print(const ZoneReport& report) const;

  Driver& driver;
  CareerOptions options;
  std::ostream& out;
  Fighter fighter;
  HomeHand hand;
  std::vector<ZoneReport> zones;
  std::set<EnemyDefine> kindsMet;
  std::set<GameMode> dailyModesWon;
  /// The rows of the daily tasks that were finished on any day.
  std::set<int> dailyTasksDone;
};

}  // namespace vantor

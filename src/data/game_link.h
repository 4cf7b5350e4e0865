#pragma once

#include <functional>

#include "data/kinds/powerup_type.h"
#include "data/kinds/type_mission.h"

namespace vantor {

/// Changes of the player's state that some screen has to follow.
enum class StateChange {
  BallPieces,         ///< The ball badge is out of date.
  Keys,               ///< The shop's box cells are out of date.
  GemsAtHome,         ///< Likewise, if the shop is showing.
  StaminaRecovered,   ///< The home counters are out of date.
  RecoveryStarted,    ///< The countdown to the next stamina point begins.
  RecoveryStopped,    ///< Stamina is full.
  RefillsReset,       ///< A new day gave the stamina refills back.
  DailyTasks,         ///< An action was counted against the daily tasks.
  DailyTaskReached,   ///< A daily task has become claimable.
  SevenDaysReached,   ///< A task of the 7-days event is at its target.
  AccountLevelUp,     ///< The next result screen owes a level-up panel.
  ZoneUnlocked,       ///< The unlock popup has a new zone to announce.
  BallsUnlocked,      ///< ... the ball collection.
  AbilitiesUnlocked,  ///< ... the ability tree.
  DailyModesUnlocked  ///< ... the daily modes.
};

/// The typed bus event by which the records announce a StateChange; they know no screen.
struct EventStateChanged {
  StateChange What;
};

/// Everything that passes between the records and the game built above them: two questions, which
/// the game's hubs answer once they exist, and the announcements that go out over the bus.
struct GameLink {
  static GameLink& Instance();

  /// Whether the game's state is None.
  std::function<bool()> isAtHome = [] { return false; };
  /// Whether the running battle holds the powerup.
  std::function<bool(PowerupType)> holdsPowerup = [](PowerupType) { return false; };
};

void Announce(StateChange what);
void AnnounceMusic(bool on);
/// Reports a player action to the tasks and missions.
void ReportTask(TypeMission type, int quantity);
/// At home this runs the whole home refresh, daily reset included, before it returns: hold no
/// reference into a record's list across it.
void RefreshHomeIfShown();

}  // namespace vantor

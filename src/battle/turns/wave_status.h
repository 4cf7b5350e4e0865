/*
 * Names the steps of the turn loop, as values and as text. A step's value is its index in the name
 * table, and the turn loop also takes its number of parameters from that table's length, so both
 * lists must keep the same order and length.
 */
#pragma once

#include <array>

#include "data/kinds/enum_names.h"

namespace vantor {

/// The steps of a turn.
enum class WaveStatus {
  None,
  IgnoreWave,
  SpawnUnitAndEnemies,
  AddWave,
  DebuffCheck,
  EventStartWave,
  PassiveHero,
  UnlockControl,
  WaitPlayerAttack,
  CheckWin,
  ClaimItem,
  SelectBall,
  SelectPowerup,
  BossSkill,
  UnitSkill,
  BossAttack,
  UnitAttack,
  CheckLose,
  Reviva,
  BossMove,
  UnitMove,
  LockAll
};

inline constexpr std::array<std::string_view, 22> kWaveStatusNames = {
    "None",           "IgnoreWave",  "SpawnUnitAndEnemies", "AddWave",          "DebuffCheck",
    "EventStartWave", "PassiveHero", "UnlockControl",       "WaitPlayerAttack", "CheckWin",
    "ClaimItem",      "SelectBall",  "SelectPowerup",       "BossSkill",        "UnitSkill",
    "BossAttack",     "UnitAttack",  "CheckLose",           "Reviva",           "BossMove",
    "UnitMove",       "LockAll"};
// The argument's value is ignored; its type alone picks this overload.
constexpr const auto& EnumNames(WaveStatus) { return kWaveStatusNames; }

}  // namespace vantor

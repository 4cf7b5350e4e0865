#pragma once

#include <string>
#include <vector>

#include "data/kinds/ball_type.h"
#include "data/kinds/enemy_define.h"
#include "data/kinds/powerup_type.h"

namespace vantor {

/// Ways round the rules, for testing. With all of them off the game follows its normal rules.
struct DeveloperSwitches {
  /// The developer panel may be opened; on the devices of `IdTest` it always may.
  bool toolHack = false;
  std::vector<std::string> IdTest;

  /// Every wave is `totalEnemy` units of `enemyType`, and every volley `totalBall` of `ballType`.
  bool hack = false;
  int totalEnemy = 0;
  EnemyDefine enemyType = EnemyDefine::U_1;
  int totalBall = 0;
  BallType ballType = BallType::B_0;
  /// Every boss is a `bossType`.
  bool hackBoss = false;
  EnemyDefine bossType = EnemyDefine::Boss_2;

  /// The hero loses no HP.
  bool ignoreDamageEnemy = false;
  /// Enemies neither lose nor gain HP.
  bool ignoreDamagePlayer = false;
  /// Any hit kills a unit, a boss, or the hero.
  bool hackKillEnemy = false;
  bool hackKillBoss = false;
  bool hackKillPlayer = false;
  /// The hero starts with `hpPlayer` HP.
  bool hackHpPlayer = false;
  int hpPlayer = 0;

  /// The picks offer `powerups`, which stay on offer when taken.
  bool hackPowerup = false;
  std::vector<PowerupType> powerups;
  /// The powerup pick can be closed without a choice.
  bool closePowerup = false;

  /// The three switches below, not a ball's level, decide its passives; waves bring no items.
  bool HackPassive = false;
  bool HackPassive1 = false;
  bool HackPassive2 = false;
  bool HackPassive3 = false;

  /// Every ball hit carries exactly the debuffs below.
  bool HackDebuff = false;
  bool Frozen = false;
  bool Burn = false;
  bool Static = false;
  bool Pierce = false;
  bool Bleed = false;
  bool Weak = false;

  /// Both daily modes are open every day.
  bool hackDailyMode = false;
  /// Every shop box gives a new ball.
  bool HackOpentBall = false;
  /// The aim and the balls' flights are drawn as lines.
  bool drawRay = false;
  /// Loading ends by making each equipped set the first five kinds.
  bool ResetBallToDefault = false;
  /// The wave that loading leaves in the zone progress.
  int waveStart = 0;

  /// Whether this device is one of `IdTest`.
  bool IsUserTest() const;
};

/// The game manager's switches, for those who need nothing else of it.
DeveloperSwitches& Switches();

}  // namespace vantor

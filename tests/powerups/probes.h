#pragma once

#include <functional>

#include "data/kinds/ball_type.h"
#include "data/kinds/debuff_type.h"

namespace vantor {

class Arena;

/// Stages something on an empty board, and measures what comes of it.
using Probe = std::function<double(Arena&)>;

namespace probe {

// The hero.

double MaxHp(Arena& arena);
/// What a heal of 100 gives, and what a hit of 100 costs.
double Heal(Arena& arena);
double HitOnHero(Arena& arena);
double PercentDodged(Arena& arena);
/// The HP healed by five new waves.
double HealOverFiveWaves(Arena& arena);
double FreeRevives(Arena& arena);
/// The EXP that the longest run level is spared, in fifths of it.
double FifthsOffALevel(Arena& arena);
double Crystals(Arena& arena);
/// Of 20 turns, those with either more damage or softer bosses.
double TurnsWithABoon(Arena& arena);

// Balls. Damage is in multiples of the kind's base.

Probe Count(BallType kind);
Probe Damage(BallType kind, int heroHpPercent = 100);
/// The average of many hits, on an enemy with that debuff or at a tenth of its HP.
Probe MeanDamage(BallType kind, DebuffType debuff = DebuffType::None, bool wounded = false);
/// What everyone has lost once a hit has run its course.
Probe TotalDamage(BallType kind);
/// The share of hits that kill a sturdy enemy of the last row.
Probe PercentKilled(BallType kind);
Probe PercentInflicted(BallType kind, DebuffType debuff);
double HpFromCriticals(Arena& arena);
double DrillsAfterAWall(Arena& arena);
/// The damage behind a backstabbed enemy, and whether a frozen one dies of it.
double BackstabSplash(Arena& arena);
double BackstabKillsFrozen(Arena& arena);
double CrossedByLaser(Arena& arena);

// Strikes, on four enemies in different rows and columns. Damage is in multiples of what effects of
// the kind deal; for B_0, of the hero's damage.

/// The combo passes the count just before the mark too, and does so that many times.
Probe AtCombo(int combo, BallType kind, int times = 1);
Probe AtTurnStart(BallType kind);
Probe KillsAtCombo(int combo);
Probe LavaAtCombo(int combo);

// Deaths and debuffs.

/// The share of deaths that give a neighbour the debuff.
Probe PercentSpread(DebuffType debuff);
double GearsFromADeath(Arena& arena);
double DiesAtATenth(Arena& arena);
/// The ticks that the debuff lasts, up to ten.
Probe Duration(DebuffType debuff, bool afterTyphoon = false);
/// Whether the blast that ends a freeze reaches so many cells away.
Probe FrostBlastReaches(int rows, int columns);
Probe TyphoonSpreads(DebuffType debuff);
double PercentHeartsFromTyphoons(Arena& arena);
Probe PercentByMissile(DebuffType debuff);
double WindFromAMissile(Arena& arena);
Probe PercentByLava(DebuffType debuff);
double DiesOfThreeLavas(Arena& arena);

// What enemies do.

/// The HP that a heal of 100 gives an enemy.
double EnemyHeal(Arena& arena);
Probe PercentOfAttacksMade(bool ranged);
double ReinforcementsInSixWaves(Arena& arena);
double ArcherBossShotsInFourTurns(Arena& arena);

}  // namespace probe
}  // namespace vantor

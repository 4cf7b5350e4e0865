/*
 * Stages small scenes on the arena and returns what came of them as a number, for debuffs, deaths,
 * heals and enemy attacks. Probes with settings are built by functions that return a closure; it
 * captures them by value, as it runs long after the builder has returned. Chances are measured by
 * repeating a scene through PercentOf. The probes expect a cleared board, since they stand enemies
 * on fixed cells.
 */
#include "data/data_dynamic.h"
#include "powerups/probe_staging.h"
#include "powerups/probes.h"

namespace vantor::probe {

using enum BallType;

// The victim at (3, 2) touches the neighbour at (4, 3) by a corner. A trial counts only if the
// enemy far off has caught no debuff of any kind.
Probe PercentSpread(DebuffType debuff) {
  return [=](Arena& arena) {
    Enemy& neighbour = arena.Stand(4, 3);
    const Enemy& faraway = arena.Stand(1, 5);
    return PercentOf(arena, kSlowTrials, [&] {
      arena.Slay(arena.Stand(3, 2));
      // Cure comes first so that it runs in each trial; behind the other check it could be
      // skipped, and the debuff would carry over into the next trial.
      return Cure(neighbour, debuff) && !faraway.DebuffControl().HasDebuff();
    });
  };
}

double GearsFromADeath(Arena& arena) {
  Enemy& enemy = arena.Stand(3, 2);
  return ItemsDropped(ItemType::Gear, [&] { arena.Slay(enemy); });
}

// 900 of 1000 HP leaves exactly a tenth, so the blow alone does not kill.
double DiesAtATenth(Arena& arena) {
  Enemy& enemy = arena.Stand(3, 2, 1000);
  enemy.TakeDamage(DamageBall(900));
  return enemy.Died();
}

// Counts the ticks until the debuff is gone. The count stops at 10, so 10 means that it lasted at
// least that long, and 0 that it never took hold.
Probe Duration(DebuffType debuff, bool afterTyphoon) {
  return [=](Arena& arena) {
    Enemy& enemy = arena.Stand(3, 2);
    enemy.DebuffControl().SetDebuff(debuff);
    if (afterTyphoon) Typhoon(enemy);
    int ticks = 0;
    for (; ticks < 10 && enemy.DebuffControl().Has(debuff); ++ticks) Tick(arena, enemy);
    return ticks;
  };
}

// The offsets are counted from the frozen enemy at (3, 2): (1, 1) watches cell (4, 3), and (0, 2)
// watches (3, 4).
Probe FrostBlastReaches(int rows, int columns) {
  return [=](Arena& arena) {
    const Enemy& other = arena.Stand(3 + rows, 2 + columns);
    Enemy& frozen = arena.Stand(3, 2);
    frozen.DebuffControl().SetDebuff(DebuffType::Frozen);
    // Has to be set before the tick, which ends the freeze and so sets off the blast.
    frozen.DebuffControl().DealDamageShapePlusOnDeactive(50);
    Tick(arena, frozen);
    return Arena::Lost(other) > 0;
  };
}

// The enemy hit is frozen whichever debuff is asked for, so with Static the probe looks for a
// debuff that the source was not given.
Probe TyphoonSpreads(DebuffType debuff) {
  return [=](Arena& arena) {
    const Enemy& other = arena.Stand(1, 1);
    Enemy& frozen = arena.Stand(3, 2);
    frozen.DebuffControl().SetDebuff(DebuffType::Frozen);
    Typhoon(frozen);
    return other.DebuffControl().Has(debuff);
  };
}

double PercentHeartsFromTyphoons(Arena& arena) {
  return PercentOf(arena, kSlowTrials, [&] {
    // With 1 HP it dies of the typhoon, so each trial needs a new enemy.
    Enemy& enemy = arena.Stand(3, 2, 1);
    return ItemsDropped(ItemType::Hp, [&] { Typhoon(enemy); }) > 0;
  });
}

/// How often one blow at an enemy standing in its way leaves that debuff on it, over `trials`.
template <class Blow>
Probe PercentByBlow(DebuffType debuff, int trials, Blow blow) {
  return [=](Arena& arena) {
    // One sturdy enemy serves all trials; Cure reports the debuff and clears the way for the next
    // blow.
    Enemy& enemy = arena.Stand(3, 2);
    return PercentOf(arena, trials, [&] {
      blow(arena, enemy);
      return Cure(enemy, debuff);
    });
  };
}

Probe PercentByMissile(DebuffType debuff) {
  return PercentByBlow(debuff, kSlowTrials, [](Arena& arena, Enemy&) { Missile(arena); });
}

double WindFromAMissile(Arena& arena) {
  arena.Stand(3, 2);
  Missile(arena);
  return Level().ballHub->typhoonCount;
}

Probe PercentByLava(DebuffType debuff) {
  return PercentByBlow(debuff, kTrials, [](Arena&, Enemy& enemy) { Lava(enemy); });
}

double DiesOfThreeLavas(Arena& arena) {
  Enemy& enemy = arena.Stand(3, 2);
  for (int i = 0; i < 3 && !enemy.Died(); ++i) Lava(enemy);
  return enemy.Died();
}

// Starts at 500 of 1000 HP to leave room both ways: 550 returns 50, and 400 returns -100 for a
// heal that wounds.
double EnemyHeal(Arena& arena) {
  Enemy& enemy = arena.Stand(3, 2, 1000);
  enemy.Model().data.Hp = 500;
  enemy.AddHp(100);
  arena.Settle();
  return enemy.Model().data.Hp - 500;
}

// The hero is healed before each trial, so any HP missing afterwards means that the attack was
// made.
Probe PercentOfAttacksMade(bool ranged) {
  return [=](Arena& arena) {
    return PercentOf(arena, kSlowTrials / 2, [&] {
      arena.Clear();
      arena.Stand(7, 2, Arena::kSturdy, ranged ? EnemyDefine::U_2 : EnemyDefine::U_1);
      Arena::SetHpPercent(100);
      Level().enemiesActionManager->Poolling();
      RunPhase(arena, &EnemiesActionManager::EventUnitAttack);
      return !Arena::Hero().IsFullHP();
    });
  };
}

double ReinforcementsInSixWaves(Arena& arena) {
  EnemyHub& enemies = *Level().enemyHub;
  // One past the zone's last wave, so that what arrives is not part of its regular waves.
  arena.SetWave(Level().waveView->Model().GetMaxWave(DataDynamic::ZoneData().Zone) + 1);
  int arrivals = 0;
  for (int wave = 0; wave < 6; ++wave) {
    enemies.Init();
    arena.Wait(1);
    arrivals += enemies.AllEnemy().empty() ? 0 : 1;
    // Empties the board, or a survivor would count as the next wave's arrival.
    for (Enemy* enemy : enemies.AllEnemy()) enemy->KillByReviva();
  }
  return arrivals;
}

double ArcherBossShotsInFourTurns(Arena& arena) {
  arena.Stand(1, 1, Arena::kSturdy, EnemyDefine::Boss_2);
  int shots = 0;
  for (int turn = 0; turn < 4; ++turn) {
    Arena::SetHpPercent(100);
    Level().enemiesActionManager->Poolling();
    RunPhase(arena, &EnemiesActionManager::EventBossSkill);
    RunPhase(arena, &EnemiesActionManager::EventBossAttack);
    // The hero starts each turn at full HP, so a turn adds one at most, however often he was hit.
    shots += Arena::Hero().IsFullHP() ? 0 : 1;
  }
  return shots;
}

}  // namespace vantor::probe

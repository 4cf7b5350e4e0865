/*
 * Measures the effect of powerups as plain numbers: each probe stages enemies or sets the hero's
 * HP, triggers one thing and returns a count, a percentage or a ratio. Probes with parameters
 * return a closure that holds copies of them, so it can be run long after it was made. Chances are
 * measured by repeating a trial and tidying up in between. Probes leave the board and the hero as
 * they end up, so one run after another in the same battle would measure the leftovers too.
 */
#include "powerups/probes.h"

#include "data/data_constants.h"
#include "data/tables/ball_calculator.h"
#include "powerups/probe_staging.h"

namespace vantor::probe {
namespace {

using enum BallType;

double Base(BallType kind) { return Arena::BaseDamage(kind); }

double EffectDamage(BallType kind) {
  return kind == B_0 ? DamageFactory::GetDamage(kind) : DamageFactory::GetBallDamage(kind);
}

/// Out of one another's lasers, drills and blasts; the first is the weakest, and is returned.
Enemy& StandFour(Arena& arena) {
  // Rows 1, 6, 5, 2 and columns 5, 1, 4, 0 are all different, so a beam along one enemy's row or
  // column meets no other.
  arena.Stand(1, 5);
  arena.Stand(6, 1);
  arena.Stand(5, 4);
  return arena.Stand(2, 0, Arena::kSturdy - 1);
}

/// Flies a real ball for a moment.
void Fly(Arena& arena, BallType kind, Vec2 from, float heading) {
  Level().ballHub->MakeBall(BallTemplate(kind), from).EventShoot(heading);
  arena.Wait(0.1f);
}

void Backstab(Arena& arena, const Enemy& enemy) {
  Fly(arena, B_9, enemy.Position() + Vec2{0, 1.5f}, 180);
  // Takes away the ball still in flight before time runs on, so that it cannot hit anything else.
  SweepChildren(Level().ballHub->GetNode());
  arena.Settle();
}

}  // namespace

double MaxHp(Arena&) { return Arena::Hero().data.Hp; }

double Heal(Arena&) {
  // Starting from 1 HP leaves room below the maximum, which would otherwise clip the heal.
  Arena::Hero().RestoreHP(1);
  Arena::Hero().AddHP(100);
  return Arena::Hero().currentHp - 1;
}

double HitOnHero(Arena&) { return Arena::HitHero(100); }

double PercentDodged(Arena& arena) {
  return PercentOf(arena, kTrials, [] {
    // Refilled for each trial, as 2000 hits would wear the hero down.
    Arena::SetHpPercent(100);
    return Arena::HitHero(1) == 0;
  });
}

double HealOverFiveWaves(Arena&) {
  Arena::Hero().RestoreHP(1);
  for (int wave = 0; wave < 5; ++wave) Level().waveView->Model().NewWave();
  return Arena::Hero().currentHp - 1;
}

double FreeRevives(Arena&) { return Arena::Hero().revivaByPowerup; }

double FifthsOffALevel(Arena&) {
  const BallCalculator& table = DataConstants::BallCalculator();
  const auto longest = std::ranges::max_element(table.LevelBall);
  // The entry's index is its level. If the longest level took 500 and GetMaxExp gave 400, 100
  // would be spared, which is one fifth. The table must not be empty, nor its longest entry below
  // 5.
  const int spared =
      *longest - table.GetMaxExp(static_cast<int>(longest - table.LevelBall.begin()));
  const int fifth = *longest / 5;
  return static_cast<double>(spared) / fifth;
}

double Crystals(Arena&) { return Level().itemHub->Cristal().Quantity; }

double TurnsWithABoon(Arena& arena) {
  Enemy& boss = arena.Stand(1, 1, Arena::kSturdy, EnemyDefine::Boss_2);
  int turns = 0;
  for (int turn = 0; turn < 20; ++turn) {
    Arena::SetHpPercent(100);
    Arena::BeginTurn();
    const bool guarded = Arena::HitHero(100, &boss) == 80;
    const bool stronger = Arena::Hit(boss, B_0) == Arena::BaseDamage(B_0) * 110 / 100;
    // Exactly one of the two counts: a turn with both boons, or with neither, adds nothing.
    turns += guarded != stronger ? 1 : 0;
  }
  return turns;
}

Probe Count(BallType kind) {
  return [=](Arena&) { return Level().ballHub->GetBallQuantity(kind); };
}

Probe Damage(BallType kind, int heroHpPercent) {
  return [=](Arena& arena) {
    Arena::SetHpPercent(heroHpPercent);
    // The rows where the two row balls have no factor of their own.
    return Arena::Hit(arena.Stand(kind == B_16 ? 7 : 1, 2), kind) / Base(kind);
  };
}

Probe MeanDamage(BallType kind, DebuffType debuff, bool wounded) {
  return [=](Arena& arena) {
    Enemy& enemy = arena.Stand(3, 2);
    if (debuff != DebuffType::None) enemy.DebuffControl().SetDebuff(debuff);
    double total = 0;
    for (int i = 0; i < kTrials; ++i) {
      // Put back before each hit, so that the enemy outlives all the trials and its share of HP
      // stays the same throughout.
      enemy.Model().data.Hp = wounded ? Arena::kSturdy / 10 : Arena::kSturdy;
      total += Arena::Hit(enemy, kind);
      Breathe(arena);
    }
    return total / kTrials / Base(kind);
  };
}

Probe TotalDamage(BallType kind) {
  return [=](Arena& arena) {
    Arena::Hit(arena.Stand(3, 2), kind);
    arena.Settle();
    return Arena::AllLost() / Base(kind);
  };
}

Probe PercentKilled(BallType kind) {
  return [=](Arena& arena) {
    Ref<Enemy> enemy;
    return PercentOf(arena, kTrials, [&] {
      // The same enemy takes hits until it dies. The reference is tested first, as the dead one
      // may be gone by the next trial.
      if (!enemy || enemy->Died()) enemy = arena.Stand(7, 2);
      Arena::Hit(*enemy, kind);
      return enemy->Died();
    });
  };
}

Probe PercentInflicted(BallType kind, DebuffType debuff) {
  return [=](Arena& arena) {
    Enemy& enemy = arena.Stand(3, 2);
    return PercentOf(arena, kTrials, [&] {
      Arena::Hit(enemy, kind);
      // Clearing the debuff after each hit keeps one success from counting again in the next
      // trial.
      return Cure(enemy, debuff);
    });
  };
}

double HpFromCriticals(Arena& arena) {
  PlayerModel& hero = Arena::Hero();
  // Leaves 2000 HP of room above the 3000, so that the heal is not clipped.
  hero.HPLimited = hero.data.Hp = 5000;
  hero.RestoreHP(3000);
  // Above 100, so that the hit is sure to be critical.
  Arena::Powerups().Model().data.PercentCrit = 101;
  Arena::Hit(arena.Stand(3, 2), B_0);
  return hero.currentHp - 3000;
}

double DrillsAfterAWall(Arena& arena) {
  Fly(arena, B_8, {4, 0}, -60);
  // Read without settling, while the balls are still in flight.
  return Level().ballHub->GetNode().ChildCount();
}

double BackstabSplash(Arena& arena) {
  const Enemy& behind = arena.Stand(4, 2);
  Backstab(arena, arena.Stand(3, 2));
  return Arena::Lost(behind) / EffectDamage(B_9);
}

double BackstabKillsFrozen(Arena& arena) {
  Enemy& enemy = arena.Stand(3, 2);
  enemy.DebuffControl().SetDebuff(DebuffType::Frozen);
  Backstab(arena, enemy);
  // The struck enemy was the only one, so an empty board means that it died: 1 if so, 0 if not.
  return Level().enemyHub->AllEnemy().empty();
}

double CrossedByLaser(Arena& arena) {
  // Shares the column of the enemy that is hit but not its row, so it loses HP only if something
  // runs down the column.
  const Enemy& below = arena.Stand(5, 2);
  Arena::Hit(arena.Stand(3, 2), B_3);
  return Arena::Lost(below) / Base(B_3);
}

Probe AtCombo(int combo, BallType kind, int times) {
  return [=](Arena& arena) {
    Enemy& weakest = StandFour(arena);
    for (int i = 0; i < times; ++i) {
      // A strike that came one count early would add to the total. With a combo of 40 and two
      // times, the counts go 39, 40, 39, 40.
      Arena::ReachCombo(combo - 1, weakest);
      Arena::ReachCombo(combo, weakest);
    }
    arena.Settle();
    return Arena::AllLost() / EffectDamage(kind);
  };
}

Probe AtTurnStart(BallType kind) {
  return [=](Arena& arena) {
    StandFour(arena);
    Arena::BeginTurn();
    arena.Settle();
    return Arena::AllLost() / EffectDamage(kind);
  };
}

Probe KillsAtCombo(int combo) {
  return [=](Arena& arena) {
    Arena::ReachCombo(combo, StandFour(arena));
    arena.Settle();
    // Taken from the four that StandFour places, once the dead have had time to leave the list.
    return 4 - std::ssize(Level().enemyHub->AllEnemy());
  };
}

Probe LavaAtCombo(int combo) {
  return [=](Arena& arena) {
    Arena::ReachCombo(combo, StandFour(arena));
    arena.Settle();
    // Counts whatever the node holds after settling, so it relies on nothing but lava being left
    // there.
    return Level().vfxHub->Vfx1().ChildCount();
  };
}

}  // namespace vantor::probe

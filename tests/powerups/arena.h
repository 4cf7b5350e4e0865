#pragma once

#include <gmock/gmock.h>

#include "board/balls/ball.h"
#include "board/balls/ball_hub.h"
#include "board/balls/ball_templates.h"
#include "board/cells/gird_view.h"
#include "board/damage/damage_factory.h"
#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "foundations/events/event_dispatcher.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/player_view.h"
#include "powerups/powerup_base.h"
#include "powerups/powerup_hub.h"
#include "support/battle_fixture.h"

namespace vantor {

/// A real battle, held at the player's turn, on whose board a test stands the enemies it needs.
class Arena : public BattleFixture {
 public:
  /// No test kills an enemy with so much HP by accident.
  static constexpr int kSturdy = 1'000'000;

  static PowerupType P(int number) { return static_cast<PowerupType>(number - 1); }
  static PowerupHub& Powerups() { return *Level().powerupHub; }
  static PlayerModel& Hero() { return Level().playerView->Model(); }
  static void Take(int number) { Powerups().Active(P(number), false); }
  /// What the binding's table gives a held powerup.
  static int OwnPercent(int number) {
    return Powerups().GetPowerupBase(P(number))->Tuning().percent;
  }
  /// What that kind deals at level 1, before any bonus.
  static int BaseDamage(BallType kind) {
    return DataConstants::BallData().GetBall(kind).DamageBase;
  }

  using BattleFixture::SetWave;

  /// Empties the board.
  void Clear() {
    SweepChildren(Level().ballHub->GetNode());
    Level().enemyHub->Poolling();
    Level().vfxHub->Pooling();
    Level().gird->ResetGird();
  }

  /// An enemy that has finished its entrance.
  Enemy& Stand(int row, int col, int hp = kSturdy, EnemyDefine kind = EnemyDefine::U_1) {
    GirdNote& cell = *Level().gird->GetGirdById(row, col);
    Enemy& enemy = Level().enemyHub->SpawnEnemy(kind, cell, hp);
    if (!WaitFor([&] { return enemy.Model().initCompleted; })) Fail("an enemy does not land");
    return enemy;
  }

  static int Lost(const Enemy& enemy) {
    return enemy.Model().data.HpDefault - enemy.Model().data.Hp;
  }
  /// By everyone alive.
  static int AllLost() {
    int lost = 0;
    for (const Enemy* enemy : Level().enemyHub->AllEnemy()) lost += Lost(*enemy);
    return lost;
  }

  /// Hits the enemy with a fresh ball of that kind, and returns the HP that this took at once.
  static int Hit(Enemy& enemy, BallType kind) {
    const int before = enemy.Model().data.Hp;
    Ball& ball = Level().ballHub->MakeBall(BallTemplate(kind), enemy.Position());
    ball.TriggerDamage(enemy.GetNode());
    ball.SetPoolObject();
    return before - enemy.Model().data.Hp;
  }
  /// Its death is announced at the end of the frame.
  void Slay(Enemy& enemy) {
    enemy.TakeDamage({enemy.Model().data.Hp, enemy.Position(), false});
    Step();
  }

  /// The combo reaches that count, with the enemy as the one hit before.
  static void ReachCombo(int combo, Enemy& enemy) {
    Bus().Dispatch(EventKey::EnemyTakeCombo{enemy});
    Bus().Dispatch(EventKey::EventRefreshCombo{combo});
  }
  static void BeginTurn() { Bus().Dispatch(EventKey::EventEnemyMoveCompleted); }

  /// Returns the HP that the hit cost the hero.
  static int HitHero(int damage, Enemy* attacker = nullptr) {
    const int before = Hero().currentHp;
    Bus().Dispatch(EventKey::EventPlayerTakeDamage{damage, attacker});
    return before - Hero().currentHp;
  }
  static void SetHpPercent(int percent) { Hero().RestoreHP(Hero().data.Hp * percent / 100); }

  /// Lets every strike land; an effect that outstayed this would hold up the next wave.
  void Settle() {
    Wait(0.5f);
    const auto calm = [] { return !Level().vfxHub->IsBusy() && !Level().ballHub->HasBall(); };
    if (!WaitFor(calm, 10)) Fail("an effect does not end");
  }

 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    StartWithRoundHp();
    Clear();
  }

  /// Whatever the hero's table says, so that percentages come out even.
  void StartWithRoundHp() {
    Switches().hackHpPlayer = true;
    Switches().hpPlayer = 1000;
    StartBattle();
  }
};

}  // namespace vantor

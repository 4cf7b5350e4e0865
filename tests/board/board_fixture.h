#pragma once

#include <gmock/gmock.h>

#include "board/balls/ball.h"
#include "board/balls/ball_hub.h"
#include "board/balls/ball_templates.h"
#include "board/cells/gird_view.h"
#include "board/cells/obstacle_hub.h"
#include "board/items/item_hub.h"
#include "board/run_rules.h"
#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "data/tables/map_container.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "foundations/events/event_dispatcher.h"
#include "support/battle_fixture.h"

namespace vantor {

/// A real battle at the player's turn, on a board that the test lays out itself.
class BoardFixture : public BattleFixture {
 protected:
  static constexpr int kToughHp = 10'000'000;

  void SetUp() override {
    BattleFixture::SetUp();
    StartBattle();
    Clear();
    Bus().AddListener<EventKey::DamageEvent>(
        listener, [this](const EventKey::DamageEvent& event) { hits.push_back(event.Damage); });
  }

  static GirdView& Board() { return *Level().gird; }
  static BallHub& Launcher() { return *Level().ballHub; }
  static GirdNote& Cell(int row, int col) { return *Board().GetGirdById(row, col); }
  static int Base(BallType kind) { return DataConstants::BallData().GetBaseDamage(kind); }
  static int Lost(const Enemy& enemy) { return kToughHp - enemy.Model().data.Hp; }
  static void SetLevel(BallType kind, int level) {
    DataDynamic::BallData().GetBall(kind)->Level = level;
  }

  /// Empties the board, and lays that map of obstacles.
  void Clear(std::string_view map = "") {
    Level().enemyHub->Poolling();
    Level().itemHub->Pooling();
    Launcher().Pooling();
    Board().ResetGird();
    Board().UpdateUINote();
    Level().obstacleHub->LoadObstacle(ObstacleMap::Parse(map));
    hits.clear();
  }

  /// An enemy that has finished its entrance.
  Enemy& Put(int row, int col, int hp = kToughHp, EnemyDefine kind = EnemyDefine::U_1) {
    Enemy& enemy = Level().enemyHub->SpawnEnemy(kind, Cell(row, col), hp);
    EXPECT_TRUE(WaitFor([&] { return enemy.Model().initCompleted; }));
    return enemy;
  }

  /// One ball outside any volley, so that the turn stays the player's.
  static Ball& Throw(BallType kind, Vec2 from, float heading) {
    Ball& ball = Launcher().MakeBall(BallTemplate(kind), from);
    ball.EventShoot(heading);
    return ball;
  }
  static Ball& ThrowUp(BallType kind, int col) {
    return Throw(kind, {CellCentre(0, col).x, kHeroStart.y}, 0);
  }
  bool UntilBallsHome(float seconds = 120) {
    return WaitFor([] { return !Launcher().HasBall(); }, seconds);
  }

  std::vector<int> Amounts() const {
    std::vector<int> amounts;
    for (const DamageBall& hit : hits) amounts.push_back(hit.Damage);
    return amounts;
  }

  /// Every hit on an enemy since the board was cleared.
  std::vector<DamageBall> hits;

 private:
  Object listener;
};

}  // namespace vantor

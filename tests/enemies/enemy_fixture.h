#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "board/cells/gird_view.h"
#include "board/cells/obstacle_hub.h"
#include "board/items/item_hub.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "foundations/events/event_dispatcher.h"
#include "platform/log.h"
#include "powerups/hero/player_model.h"
#include "powerups/hero/player_view.h"
#include "support/battle_fixture.h"

namespace vantor {

/// A real battle, with the means to stage a board and to watch what the enemies do to the hero.
class EnemyFixture : public BattleFixture {
 protected:
  using enum EnemyDefine;

  static constexpr int kSturdyHp = 100000;

  /// The warnings written while `act` runs.
  static std::vector<std::string> Warnings(const std::function<void()>& act) {
    std::vector<std::string> lines;
    const LogCapture capture([&lines](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) lines.emplace_back(line);
    });
    act();
    return lines;
  }

  /// Starts a battle whose waves bring nothing, on a bare board, with a hero who cannot fall.
  void StartEmptyBattle() {
    Switches().hack = Switches().ignoreDamageEnemy = true;
    Switches().totalBall = 1;
    StartBattle();
    Level().itemHub->SetLockSpawn(true);
    Level().obstacleHub->Pool();
    Bus().AddListener<EventKey::EventPlayerTakeDamage>(
        ear, [this](const EventKey::EventPlayerTakeDamage& hit) { blows.push_back(hit.Damage); });
    Bus().AddListener<EventKey::EnemyDied>(ear, [this] { ++deaths; });
  }

  static EnemyHub& Hub() { return *Level().enemyHub; }
  static GirdNote& Cell(int row, int col) { return *Level().gird->GetGirdById(row, col); }

  /// An enemy that has landed on the cell; a boss has it as its top left.
  Ref<Enemy> Place(EnemyDefine kind, int row, int col, int hp = kSturdyHp, int damage = 10) {
    const Ref<Enemy> enemy = ThisLife(Hub().SpawnEnemy(kind, Cell(row, col), hp));
    enemy->Model().damage = damage;
    enemy->FinishMotion();
    return enemy;
  }
  void ClearBoard() {
    Hub().Poolling();
    blows.clear();
  }

  /// Ends the player's turn without a shot.
  void BeginEnemyTurn() {
    Level().waveView->SetState(WaveStatus::ClaimItem);
    UntilStatus(WaveStatus::ClaimItem);
  }
  /// The same, and plays on to the next turn; false if the battle ends first.
  bool PassTurn() {
    BeginEnemyTurn();
    return ReachTurn();
  }

  static void Hit(const Ref<Enemy>& enemy, int damage, bool DamageBall::*flag = nullptr) {
    DamageBall hit(damage, enemy->Position(), false);
    if (flag) hit.*flag = true;
    enemy->TakeDamage(hit);
  }
  static int Hp(const Ref<Enemy>& enemy) { return enemy->Model().data.Hp; }
  static std::vector<EnemyDefine> Kinds() {
    std::vector<EnemyDefine> kinds;
    for (const Enemy* enemy : Hub().AllEnemy()) kinds.push_back(enemy->Type());
    return kinds;
  }

  /// The damage of each attack that has reached the hero.
  std::vector<int> blows;
  int deaths = 0;
  /// Owns the test's listeners.
  Object ear;
};

}  // namespace vantor

/*
 * Fights one battle with an Autoplayer and fills in a BattleReport on the way. At the start of
 * each turn, before skill and shot, NoteTurn records the hero and the enemies; the result and the
 * length are added when the battle is over.
 */
#include "playtest/career/fighter.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/turns/wave_view.h"
#include "data/data_constants.h"
#include "data/tables/zone_data.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "engine/time.h"
#include "playtest/driver.h"
#include "playtest/marksman.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

constexpr float kWidestDegrees = 78;
constexpr float kWobbleDegrees = 2.5f;
constexpr int kMostTurns = 200;

void NoteTurn(BattleReport& report) {
  const PlayerModel& hero = Level().playerView->Model();
  // The count goes up here, so it is at least 1 when the average below divides by it.
  if (report.turns++ == 0) report.startingHp = hero.data.Hp;
  report.lowestHpPercent = std::min(report.lowestHpPercent, 100 * hero.currentHp / hero.data.Hp);

  const int lastWave = DataConstants::ZoneData().CurrentZone().MaxWave;
  // Held at the last wave, so that any later number still counts towards the finale.
  report.wave = std::min(Level().waveView->Model().wave, lastWave);
  if (report.wave == lastWave) ++report.finaleTurns;

  const auto enemies = Level().enemyHub->AllEnemy();
  for (const Enemy* enemy : enemies) report.kindsMet.insert(enemy->Type());
  // A running average: after 4 enemies on the first turn, 6 on the second give 4 + 2 / 2 = 5.
  report.crowd +=
      (static_cast<float>(enemies.size()) - report.crowd) / static_cast<float>(report.turns);
}

}  // namespace

Fighter::Fighter(Driver& driver, Aim aim, std::uint64_t seed)
    : driver(driver), player(driver), aim(aim), hand(seed) {}

float Fighter::Heading() {
  const float stray = std::uniform_real_distribution<float>(-1, 1)(hand);
  // Random spreads over 78 degrees to either side; Careful strays from the chosen heading by at
  // most 2.5.
  return aim == Aim::Random ? stray * kWidestDegrees : ChooseHeading() + stray * kWobbleDegrees;
}

BattleReport Fighter::Fight() {
  BattleReport report;
  const double start = Time::RealNow();
  while (player.ReachTurn()) {
    if (report.turns == kMostTurns) driver.Fail("the battle does not end");
    NoteTurn(report);
    player.UseSkill();
    if (player.ReachTurn()) player.Shoot(Heading());
  }
  report.won = Manager().State() == GameState::Win;
  // HP is noted only at the start of a turn, so the fall to zero has to be set here.
  if (!report.won) report.lowestHpPercent = 0;
  report.minutes = static_cast<float>(Time::RealNow() - start) / 60;
  return report;
}

}  // namespace vantor

#pragma once

#include <cstdlib>

#include "engine/math/random.h"
#include "support/battle_fixture.h"

namespace vantor {

/// The seeds of an endurance test: a few, or all of them when VANTOR_FULL_SIZE is set.
inline auto Seeds(int few, int all) {
  return testing::Range(0, std::getenv("VANTOR_FULL_SIZE") ? all : few);
}

/// One seeded round of a test that tries to break the game by sheer numbers.
class Endurance : public BattleFixture, public testing::WithParamInterface<int> {
 protected:
  Endurance() { options.platform.seed = static_cast<std::uint64_t>(GetParam()) + 1; }

  /// Gives the player about what one owns on reaching that zone.
  static void GrowTo(int zone) {
    DataDynamic::ZoneData().SetZone(zone);
    DataDynamic::PlayerData().Level = 2 * zone;
    DataDynamic::StoreData().Coin = 5000 * zone;
    DataDynamic::StoreData().Gem = 200 * zone;
    for (BallValue& ball : DataDynamic::BallData().Balls) {
      if (!IsCollectable(ball.Type)) continue;
      ball = {ball.Type, Status::Unlocked, zone, 10 * zone};
    }
    for (HeroesData::Info& hero : DataDynamic::HeroesData().Infos) {
      hero.Status = Status::Unlocked;
      hero.LevelHero = 2 * zone;
      hero.LevelPassive_1 = hero.LevelPassive_2 = zone / 5;
    }
    for (int node = 0; node < 4 * zone; ++node)
      DataDynamic::AblityData().Data[node].SetUnlock(true);
  }

  static bool IsCollectable(BallType kind) {
    return kind != BallType::B_0 && kind != BallType::B_6_1 && kind != BallType::B_8_1;
  }

  Random dice{static_cast<std::uint64_t>(GetParam()) * 7919};
};

}  // namespace vantor

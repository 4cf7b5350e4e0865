#include <random>

#include "battle/resume/rezone_container.h"
#include "board/balls/ball_hub.h"
#include "data/data_constants.h"
#include "data/tables/zone_data.h"
#include "powerups/hero/player_view.h"
#include "powerups/powerup_hub.h"
#include "support/battle_fixture.h"

namespace vantor {
namespace {

/// A run in each zone with a chance hero, balls and powerups, which is paused, revived, killed and
/// resumed at chance moments. Whatever meets whatever, the zone must come to its end.
class Soak : public BattleFixture, public testing::WithParamInterface<int> {
 protected:
  Soak() {
    options.platform.seed = seed;
    options.fps = 30;
  }

  int Roll(int count) { return static_cast<int>(dice() % static_cast<unsigned>(count)); }

  BallSet ChanceBalls() {
    std::vector<BallType> kinds;
    for (int kind = 1; kind < static_cast<int>(BallType::NumberOfTypes); ++kind) {
      kinds.push_back(static_cast<BallType>(kind));
    }
    std::erase(kinds, BallType::B_6_1);
    std::erase(kinds, BallType::B_8_1);
    BallSet set;
    std::ranges::sample(kinds, set.begin(), std::ssize(set), dice);
    return set;
  }

  void Arm() {
    for (const BallType kind : DataDynamic::BallData().BallEquip()) Level().ballHub->AddBall(kind);
    for (int i = 0; i < 12; ++i) {
      const int type = Roll(static_cast<int>(PowerupType::NumberOfTypes));
      Level().powerupHub->Active(static_cast<PowerupType>(type), false);
    }
  }

  void PauseAMoment() {
    Back();
    Wait(1);
    if (CanTap("Resume")) Tap("Resume");
  }

  void DieAndRevive() {
    PlayerModel& hero = Level().playerView->Model();
    if (!hero.CanRevive || hero.revivaByPowerup) return;
    DataDynamic::StoreData().Gem = 100;
    const char* button = Roll(2) == 0 ? "ReviveByGem" : "ReviveByAds";
    const auto stop = [] {
      const WaveStatus step = Level().waveView->Status();
      return step == WaveStatus::CheckLose || !Screens().UiGameOnActive() || IsPlayersTurn();
    };
    if (!WaitFor(stop) || Level().waveView->Status() != WaveStatus::CheckLose) return;
    hero.currentHp = 0;
    Wait(2);
    Tap(button);
  }

  void KillAndResume() {
    if (!Manager().IsInBattle() || Snapshot().IgnoreRezone()) return;
    Kill();
    UntilLoaded();
    Wait(1);
    Tap("Resume");
  }

  const unsigned seed = static_cast<unsigned>(GetParam());
  std::mt19937 dice{seed};
};

TEST_P(Soak, TheZoneComesToItsEnd) {
  // With every ability, a run opens with the lucky wheel and a powerup pick.
  for (auto& ability : DataDynamic::AblityData().Data) ability.SetUnlock(GetParam() % 2 == 1);
  StartBattle({.zone = GetParam(), .hero = static_cast<HeroType>(Roll(4)), .balls = ChanceBalls()});
  Arm();
  const int lastWave = DataConstants::ZoneData().CurrentZone().MaxWave;
  for (int turn = 0; ReachTurn(); ++turn) {
    ASSERT_LT(turn, 300) << DescribeBattle();
    // Each boss gets some turns to act before it may be felled by a touch.
    Switches().ignoreDamageEnemy = true;
    Switches().hackKillEnemy = turn % 3 == 0;
    Switches().hackKillBoss = turn % 10 == 9;
    // The long stretches between the bosses bring nothing new.
    if (Wave() == 6 || Wave() == lastWave / 2 + 5) {
      SetWave((Wave() == 6 ? lastWave / 2 : lastWave) - 4);
    }
    if (CanTap("Skill")) Tap("Skill");
    Shoot(ChooseHeading());
    Wait(static_cast<float>(Roll(40)) / 10);
    const int mishap = Roll(12);
    if (mishap < 3) PauseAMoment();
    if (mishap == 3) DieAndRevive();
    if (mishap == 4) KillAndResume();
  }
  EXPECT_EQ(Manager().State(), GameState::Win);
}

INSTANTIATE_TEST_SUITE_P(EveryZone, Soak, testing::Range(2, 21), testing::PrintToStringParamName());

}  // namespace
}  // namespace vantor

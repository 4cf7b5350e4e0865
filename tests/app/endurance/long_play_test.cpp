/*
 * Plays long seeded games to see whether any gets stuck. SeededBattle takes its frame rate, zone,
 * mode, hero and balls from the seed and plays one battle to its closing screen. MonkeyBusiness
 * piles up random actions, clock shifts, restarts and kills, then checks that a battle can be
 * reached from whatever state is left.
 */
#include "app/endurance/endurance_fixture.h"
#include "playtest/career/home_hand.h"
#include "playtest/monkey.h"

namespace vantor {
namespace {

constexpr int kZones = 20;

class SeededBattle : public Endurance {
 protected:
  // Seeds 0, 1 and 2 run at 30, 60 and 144 frames per second, and later seeds repeat these in
  // turn.
  SeededBattle() { options.fps = std::array{30, 60, 144}[GetParam() % 3]; }

  BallSet ChanceBalls() {
    std::vector<BallType> kinds = DataDynamic::BallData().GetBalls(Status::Unlocked);
    std::erase_if(kinds, std::not_fn(IsCollectable));
    dice.Shuffle(kinds);
    BallSet set;
    // Copies as many kinds as the set holds, so at least that many must be left in the list.
    // GrowTo() unlocks the collectable ones and has to run first.
    std::copy_n(kinds.begin(), set.size(), set.begin());
    return set;
  }
};

TEST_P(SeededBattle, IsPlayedToItsEnd) {
  constexpr std::array kModes{GameMode::Normal,     GameMode::GoldMiner, GameMode::Normal,
                              GameMode::Piecetrial, GameMode::Normal,    GameMode::Normal,
                              GameMode::Normal};
  // Zones repeat after 20 seeds and modes after 7, so 140 seeds pair each zone with each place in
  // the list. Seed 23 plays zone 4 with the third mode.
  const int zone = 1 + GetParam() % kZones;
  GrowTo(zone);
  EnterBattle({.zone = zone,
               .mode = kModes[GetParam() % kModes.size()],
               .hero = static_cast<HeroType>(dice.Range(0, 4)),
               .balls = ChanceBalls()});
  PlayToEnd();
  EXPECT_TRUE(WaitFor([this] { return Sees("CONGRATULATION") || Sees("END OF BATTLE"); }))
      << Describe();
}

INSTANTIATE_TEST_SUITE_P(Endurance, SeededBattle, Seeds(4, 1000),
                         testing::PrintToStringParamName());

/// 500 random actions on a new, a middling or a late save, between restarts and jumps of the clock.
class MonkeyBusiness : public Endurance {
 protected:
  MonkeyBusiness() {
    options.fps = 30;
    options.noTutorial = StartingZone() > 1;
  }

  static int StartingZone() { return std::array{1, 7, 18}[GetParam() % 3]; }

  void Interrupt() {
    // The shift may be negative, so the game also meets a clock that goes backwards.
    if (dice.Chance(60)) ShiftClock(dice.Range(-6, 40) * kTicksPerHour);
    if (dice.Chance(50)) return;
    dice.Chance(50) ? Restart() : Kill();
  }

  /// With no restart, so that whatever the monkey has left stuck is still stuck.
  void FindTheWayToABattle() {
    UntilLoaded();
    Wait(3);
    while (Manager().IsInBattle() && !ReachTurn()) Wait(3);
    if (IsPlayersTurn()) return;
    if (Manager().State() == GameState::None && CanTap("Resume")) Tap("Resume");
    Wait(1);
    HomeHand(*this).ClearScreen();
    // Refilled so that a lack of stamina cannot be what keeps the battle from starting.
    DataDynamic::StaminaData().Quantity = StaminaData::kUsualMax;
    if (IsBattleOver()) Tap("Play");
    EXPECT_TRUE(ReachTurn());
  }
};

TEST_P(MonkeyBusiness, LeavesAGameInWhichABattleCanStart) {
  if (StartingZone() > 1) {
    GrowTo(StartingZone());
    Restart();
  }
  Monkey(*this, 100);
  for (int stint = 1; stint < 5; ++stint) {
    Interrupt();
    Monkey(*this, 100);
  }
  FindTheWayToABattle();
}

INSTANTIATE_TEST_SUITE_P(Endurance, MonkeyBusiness, Seeds(3, 400),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vantor

/*
 * Follows the battle's round through its steps and checks what each turn does to the wave, the
 * spawns, the rewards, the aim and the camera. Steps are found by watching the wave view's status
 * while time runs, and events by listeners that count them, which have to be added before the
 * action they measure. Several tests set the status, the wave or the hero's health directly to
 * reach a rare moment. The last one turns to the test driver itself, which must notice a battle
 * that has stopped.
 */
#include <gmock/gmock.h>

#include "battle/run/camera_control.h"
#include "battle/run/combo_view.h"
#include "battle/run/game_view.h"
#include "board/aim/input_manager.h"
#include "board/balls/ball_hub.h"
#include "board/cells/gird_view.h"
#include "data/data_constants.h"
#include "data/tables/zone_data.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "enemies/tables/data_enemy.h"
#include "engine/time.h"
#include "foundations/events/event_dispatcher.h"
#include "powerups/hero/player_view.h"
#include "powerups/powerup_hub.h"
#include "support/battle_fixture.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TurnLoop : public BattleFixture {
 protected:
  /// How often the event is sent from now on.
  const int& Count(int event) {
    // Entries of a map stay where they are when others are added, so the listener and the caller
    // can both hold on to this reference.
    int& count = counts[event];
    Bus().AddListener(event, listener, [&count] { ++count; });
    return count;
  }

  /// The steps entered from now until the player's next turn.
  std::vector<WaveStatus> StepsUntilTurn() {
    std::vector<WaveStatus> steps;
    WaitFor([&] {
      const WaveStatus now = Level().waveView->Status();
      // Only a change of step is recorded. The step in force at the call comes first and the one
      // that opens the turn comes last.
      if (steps.empty() || steps.back() != now) steps.push_back(now);
      return IsPlayersTurn();
    });
    return steps;
  }

  Object listener;
  std::map<int, int> counts;
};

TEST_F(TurnLoop, TheFirstShotComesEarlyAndEveryLaterTurnRunsItsWholeRound) {
  using enum WaveStatus;
  // A hurt hero could die and bring up the revive in the middle of the round.
  Switches().ignoreDamagePlayer = true;
  const int& turnStarts = Count(EventKey::EventEnemyMoveCompleted);
  EnterBattle();
  EXPECT_THAT(StepsUntilTurn(),
              ElementsAre(None, AddWave, SpawnUnitAndEnemies, SelectPowerup, UnlockControl));
  EXPECT_EQ(turnStarts, 0);
  EXPECT_EQ(Level().ballHub->GetBall(), 1);
  EXPECT_TRUE(Sees("1/40"));

  Shoot(ChooseHeading());
  // UnlockControl leads the list because the shot is fired during that step, and it closes the
  // list when the next turn opens.
  EXPECT_THAT(StepsUntilTurn(),
              ElementsAre(UnlockControl, ClaimItem, CheckWin, SelectBall, SelectPowerup, BossSkill,
                          UnitSkill, BossAttack, UnitAttack, CheckLose, BossMove, UnitMove,
                          IgnoreWave, AddWave, SpawnUnitAndEnemies, DebuffCheck, EventStartWave,
                          PassiveHero, UnlockControl));
  EXPECT_EQ(turnStarts, 1);
  EXPECT_EQ(DataDynamic::ZoneData().WaveReached, 2);
  EXPECT_EQ(Level().comboView->Combo(), 0);
}

TEST_F(TurnLoop, AFrozenEnemyInTheLastRowHoldsTheWaveButNotItsSpawn) {
  Switches().ignoreDamagePlayer = true;
  StartBattle();
  Enemy& frozen = Level().enemyHub->SpawnEnemy(EnemyDefine::U_1, *Level().gird->GetGirdById(7, 0));
  Wait(2);
  frozen.DebuffControl().SetDebuff(DebuffType::Frozen);
  // Counted with the frozen enemy already on the board, so any growth comes from the turn's own
  // spawn.
  const std::size_t before = Level().enemyHub->AllEnemy().size();
  const int& newWaves = Count(EventKey::NewWave);

  ASSERT_TRUE(PlayTurn(0));
  EXPECT_EQ(Wave(), 1);
  EXPECT_EQ(newWaves, 0);
  EXPECT_GT(Level().enemyHub->AllEnemy().size(), before);
}

TEST_F(TurnLoop, RoundsCountOnlyWhileTheirPowerupIsHeldAndWavesStopPastTheLast) {
  StartBattle();
  const int& rounds = Count(EventKey::RoundStrength);
  WaveModel& model = Level().waveView->Model();
  for (int i = 0; i < 3; ++i) model.NewWave();
  Level().powerupHub->Active(PowerupType::P_6, false);
  // The three waves before P_6 was held add nothing, and the nine after it make one round.
  for (int i = 0; i < 9; ++i) model.NewWave();
  EXPECT_EQ(rounds, 1);

  SetWave(40);
  for (int i = 0; i < 3; ++i) model.NewWave();
  // The wave stops one past the last, at 41 of 40, while the stored wave stays at 40.
  EXPECT_EQ(Wave(), 41);
  EXPECT_EQ(DataDynamic::ZoneData().Wave, 40);
}

TEST_F(TurnLoop, KillsAndCoinsAreWorthWhatTheZoneAndModeSay) {
  StartBattle({.zone = 6, .mode = GameMode::GoldMiner});
  const Zone& zone = DataConstants::ZoneData().CurrentZone();
  GameView& run = *Level().gameView;
  run.AddCoin();
  EXPECT_EQ(run.Control().Coin(), 2 * zone.UnitItems.Coin);

  // The event is sent without an enemy behind it, so the experience comes from the type's table
  // entry alone.
  Bus().Dispatch(EventKey::EnemyDied{.Type = EnemyDefine::U_2});
  const int tableExp = DataConstants::EnemyData().GetEnemyInfo(EnemyDefine::U_2).Exp;
  // The product loses its fraction: a multiplier of 1.5 on 5 experience gives 7.
  EXPECT_EQ(run.GetTotalEXP(), static_cast<int>(zone.ZoneMultiply * static_cast<float>(tableExp)));
}

TEST_F(TurnLoop, AReviveKeepsTheShotLockedUntilThePlayersTurn) {
  StartBattle();
  Shoot(0);
  UntilStatus(WaveStatus::ClaimItem);
  // Emptied after the volley is over, so the death is noticed at this same round's losing check.
  Level().playerView->Model().currentHp = 0;
  ASSERT_TRUE(WaitFor([&] { return CanTap("ReviveByAds"); }));
  Tap("ReviveByAds");
  // This stops at the first moment the aim is free. Were it freed by the revive itself, the status
  // would still be an earlier step than UnlockControl.
  ASSERT_TRUE(WaitFor([] { return InputManager::Instance()->CanAim(); }));
  EXPECT_EQ(Level().waveView->Status(), WaveStatus::UnlockControl);
  EXPECT_EQ(Wave(), 2);

  Level().playerView->Model().currentHp = 0;
  EXPECT_FALSE(PlayTurn(0));
  EXPECT_EQ(Manager().State(), GameState::Lose);
}

TEST_F(TurnLoop, AHitRocksTheCameraAndLeavesItLevel) {
  StartBattle();
  CameraControl& camera = *Level().cameraControl;
  const Node& eye = camera.GetNode();
  // The condition is never met, so WaitFor runs for the whole time and looks at the angle as it
  // goes.
  const auto widestWithin = [&](float seconds) {
    float widest = 0;
    WaitFor(
        [&] {
          widest = std::max(widest, std::abs(eye.LocalRotation()));
          return false;
        },
        seconds);
    return widest;
  };
  camera.Shake();
  EXPECT_LE(widestWithin(0.2f), 2.f);
  // This covers 0.2 s to 0.32 s of the same shake, where a fading one would no longer reach 1.8.
  EXPECT_GT(widestWithin(0.12f), 1.8f) << "it keeps its strength to the end";
  camera.Shake();
  // Checked with no wait, since the new shake must drop the angle left by the first one at once.
  EXPECT_EQ(eye.LocalRotation(), 0) << "a second shake starts level";
  Wait(0.45f);
  EXPECT_EQ(eye.LocalRotation(), 0);
}

TEST_F(TurnLoop, LockAllHoldsTheBattleStillUntilItIsLeft) {
  StartBattle();
  Level().waveView->SetState(WaveStatus::LockAll);
  Wait(0.5f);
  EXPECT_FALSE(InputManager::Instance()->CanAim());
  EXPECT_FALSE(CanTap("Pause"));
  for (const WaveStatus next : {WaveStatus::UnlockControl, WaveStatus::AddWave}) {
    Level().waveView->SetState(next);
    // Long enough for a change that was merely put off to show itself.
    Wait(1.5f);
    EXPECT_EQ(Level().waveView->Status(), WaveStatus::LockAll) << NameOf(next);
  }
  EXPECT_EQ(Wave(), 1);

  // Leaving the battle ends the lock, and the next battle must not inherit it.
  ReturnHome();
  StartBattle();
  EXPECT_TRUE(InputManager::Instance()->CanAim());
}

// Whatever line of a script is running, a battle that hangs fails it; a turn may wait for ever.
TEST_F(TurnLoop, AScriptFailsWhenTheBattleStandsStillButNotWhileItWaitsForTheShot) {
  StartBattle();
  // It is the player's turn, so waiting past the limit must not count as a standstill.
  Wait(kStandstillSeconds + 5);
  Shoot();
  // Stopping time right after the shot leaves the volley hanging, with no turn for the player to
  // take.
  Time::SetScale(0);
  try {
    Wait(kStandstillSeconds + 5);
    // Reached only if the wait did not throw.
    ADD_FAILURE() << "a frozen volley went unnoticed";
  } catch (const PlayFailure& failure) {
    EXPECT_THAT(failure.what(), HasSubstr("the battle has stopped moving"));
  }
  // Placed after the catch so that time runs again whether or not the failure was thrown.
  Time::SetScale(1);
}

}  // namespace
}  // namespace vantor

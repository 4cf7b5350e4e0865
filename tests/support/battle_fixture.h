#pragma once

#include <optional>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/turns/wave_view.h"
#include "data/data_dynamic.h"
#include "foundations/screens/ui_hub.h"
#include "playtest/autoplay.h"
#include "playtest/game_fixture.h"
#include "playtest/marksman.h"

namespace vantor {

struct BattleSetup {
  /// Selected, and the highest unlocked.
  int zone = 2;
  GameMode mode = GameMode::Normal;
  HeroType hero = HeroType::H1;
  std::optional<BallSet> balls{};
};

/// A test of a real battle. It starts at home with the tutorials done: change the player's state or
/// `Switches()` there, then call `StartBattle`. A battle that hangs fails the test.
class BattleFixture : public GameFixture {
 protected:
  BattleFixture() { options.noTutorial = true; }

  void SetUp() override {
    GameFixture::SetUp();
    UntilLoaded();
  }

  /// Starts a battle for free, and returns as the hero begins to enter.
  void EnterBattle(const BattleSetup& setup = {}) {
    ZoneState& progress = DataDynamic::ZoneData();
    progress.Zone = progress.ZoneUnlocked = setup.zone;
    DataDynamic::PlayerData().TypeHero = setup.hero;
    if (setup.balls) DataDynamic::BallData().ListCombo.fill(*setup.balls);
    Level().SetupInGame();
    Manager().mode = setup.mode;
    Manager().SetState(GameState::StartPlaying);
    if (!WaitFor([] { return Manager().IsInBattle(); })) Fail("the battle does not start");
  }

  /// The same, and plays on to the player's first turn.
  void StartBattle(const BattleSetup& setup = {}) {
    EnterBattle(setup);
    if (!ReachTurn()) Fail("the battle ended before its first turn");
  }

  /// Plays on, taking picks and declining the revive, until the player may shoot. False when the
  /// battle has ended instead.
  bool ReachTurn() { return player.ReachTurn(); }
  /// Shoots by touch, and returns at the release. 0 is up, and positive degrees turn left.
  void Shoot(float heading = 0) { player.Shoot(heading); }
  /// Shoots, and plays on to the next turn as `ReachTurn` does.
  bool PlayTurn(float heading) {
    Shoot(heading);
    return ReachTurn();
  }
  bool PlayTurn() { return PlayTurn(ChooseHeading()); }
  /// Until the battle is won or lost.
  void PlayToEnd() { player.Play(); }

  /// Steps, touching nothing, until the turn loop has entered that step.
  void UntilStatus(WaveStatus status) {
    if (WaitFor([status] { return Level().waveView->Status() == status; }, 90)) return;
    Fail(fmt::format("the turn never reached {}", NameOf(status)));
  }
  /// Taps each in turn, and lets each screen settle.
  void TapEach(std::initializer_list<std::string_view> widgets) {
    for (const std::string_view widget : widgets) {
      Tap(widget);
      Wait(0.5f);
    }
  }
  int Wave() const { return Level().waveView->Model().wave; }
  /// Makes it that wave now, so that the next turn brings the one after.
  void SetWave(int wave) { DataDynamic::ZoneData().Wave = Level().waveView->Model().wave = wave; }

  /// Leaves the battle or its result, and returns once the home takes touches.
  void ReturnHome() {
    Manager().SetState(GameState::ReturnHome);
    const auto home = [] {
      return Manager().State() == GameState::None && !Screens().IsFadeShown();
    };
    if (!WaitFor(home)) Fail("the game does not return home");
  }

  Autoplayer player{*this};
};

}  // namespace vantor

/*
 * Plays a battle by polling its state and tapping what is on the screen. ReachTurn looks again and
 * again until a shot is due, the battle is over or the awaited text shows, and lets AnswerScreen
 * deal with the screens that come up meanwhile. Play puts the skill and the shot between such
 * waits, and PlayUntil runs Play with a text to stop at.
 */
#include "playtest/autoplay.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/run/combo_view.h"
#include "battle/screens/hud/exp_lesson.h"
#include "battle/turns/wave_view.h"
#include "board/aim/input_manager.h"
#include "board/balls/ball_hub.h"
#include "board/items/item_hub.h"
#include "enemies/enemy_hub.h"
#include "engine/render/screen.h"
#include "foundations/screens/ui_hub.h"
#include "playtest/driver.h"
#include "playtest/marksman.h"
#include "playtest/sight.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/hero_skill.h"
#include "powerups/hero/player_view.h"
#include "tutorial/tutorial_hub.h"

namespace vantor {
namespace {

/// With neither a new step of the turn nor a hit.
constexpr float kStuckSeconds = 120;
/// However busy the steps are, the player's turn must come round.
constexpr float kLongestTurnSeconds = 600;
// The limits above add up these glances instead of reading a clock: 120 seconds are about 600
// glances.
constexpr float kGlanceSeconds = 0.2f;
constexpr int kMostTurns = 1000;
/// A tutorial may take the first release for itself.
constexpr int kShotAttempts = 3;

/// Parts of the names of widgets that cost something or lead away from the battle.
constexpr std::string_view kLeftAlone[] = {"Redraw", "ReviveBy", "Home", "Leave", "DEV"};

// A match anywhere in the name is enough, so "Home" would also rule out a "HomeButton".
bool IsLeftAlone(const Node& widget) {
  const auto names = [&](std::string_view part) { return widget.Name().find(part) != part.npos; };
  return std::ranges::any_of(kLeftAlone, names);
}

/// The HUD waits for no tap, except in its lesson on the level bar.
bool IsOnHud(const Node& widget) {
  return widget.IsWithin(Screens().uiGamePlay.View()->GetNode()) &&
         !widget.GetInParents<ExpLesson>();
}

}  // namespace

bool IsPlayersTurn() {
  return Level().waveView->Status() == WaveStatus::UnlockControl &&
         InputManager::Instance()->CanAim() && Screens().UiGameOnActive();
}

bool IsBattleOver() {
  // StartPlaying is not in battle yet; counting it as over would make ReachTurn give up before the
  // first turn.
  return !Manager().IsInBattle() && Manager().State() != GameState::StartPlaying;
}

std::string DescribeBattle() {
  if (!LevelManager::Initialized() || !Manager().IsInBattle()) return {};
  LevelManager& level = Level();
  const UiBaseView* top = Ui().CurrentUiIs();
  return fmt::format(
      "battle: step {}, wave {}, game state {}, top screen {}, hero HP {}, {} enemies{}{}{}{}\n",
      NameOf(level.waveView->Status()), level.waveView->Model().wave,
      static_cast<int>(Manager().State()), top ? top->Name() : "none",
      level.playerView->Model().currentHp, level.enemyHub->GetNode().ChildCount(),
      level.ballHub->HasBall() ? ", balls out" : "",
      level.itemHub->HasItem() ? ", items flying" : "",
      level.vfxHub->IsBusy() ? ", effect " + level.vfxHub->GetNode().Child(0).Name() : "",
      InputManager::Instance()->CanAim() ? ", may aim" : "");
}

std::optional<std::pair<int, int>> BattleProgressOnItsOwn() {
  if (!LevelManager::Initialized() || !Manager().IsInBattle()) return std::nullopt;
  if (IsPlayersTurn() || !Screens().UiGameOnActive() || Level().tutorialHub->IsShowing()) {
    return std::nullopt;
  }
  // The step can stay the same through a long volley, so the hits are needed to tell that from a
  // standstill.
  return std::pair(static_cast<int>(Level().waveView->Status()), Level().comboView->Combo());
}

bool Autoplayer::ReachTurn() {
  const auto progress = [] {
    return std::pair(Level().waveView->Status(), Level().comboView->Combo());
  };
  auto last = progress();
  float idle = 0;
  for (float waited = 0; waited < kLongestTurnSeconds; waited += kGlanceSeconds) {
    if (driver.WaitFor([this] { return IsBattleOver() || IsPlayersTurn() || HasArrived(); },
                       kGlanceSeconds)) {
      // Also true when the awaited text has shown, so a caller that means to shoot must ask
      // HasArrived as well.
      return !IsBattleOver();
    }
    AnswerScreen();
    const auto now = progress();
    // The exchange stores the new state and gives back the old one to compare. A new step or hit
    // sets the idle time to zero; a tap that changes neither does not.
    idle = std::exchange(last, now) == now ? idle + kGlanceSeconds : 0;
    if (idle > kStuckSeconds) driver.Fail("the battle has stopped moving");
  }
  driver.Fail("the player's turn does not come");
}

void Autoplayer::AnswerScreen() {
  std::vector<Reach> choices = ReachableWidgets();
  std::erase_if(choices,
                [](const Reach& at) { return IsOnHud(*at.widget) || IsLeftAlone(*at.widget); });
  // Without a choice, the bound size() - 1 below would wrap round to a huge number.
  if (choices.empty()) return;
  const auto choice = std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(whim);
  driver.Tap(WorldToScreen(choices[choice].point));
}

void Autoplayer::UseSkill() {
  if (Level().playerView->heroSkill->GetCanActive() && driver.CanTap("Skill")) driver.Tap("Skill");
}

void Autoplayer::Shoot(float heading) {
  for (int attempt = 0; attempt < kShotAttempts; ++attempt) {
    AimAndRelease(driver, heading);
    // The turn being gone is the sign that the shot was taken; otherwise the same heading is tried
    // again.
    if (!IsPlayersTurn()) return;
  }
  driver.Fail("the hero does not shoot");
}

bool Autoplayer::HasArrived() const { return !awaited.empty() && driver.Sees(awaited); }

void Autoplayer::Play(int turns) {
  // ReachTurn comes before the count, so the last volley is played out too: Play(1) shoots once,
  // waits for the next turn or the end, and then stops.
  for (int turn = 0; ReachTurn() && !HasArrived() && turn < turns; ++turn) {
    if (turn == kMostTurns) driver.Fail("the battle does not end");
    UseSkill();
    // The skill may have changed the board or ended the battle, so the turn is awaited afresh.
    if (ReachTurn() && !HasArrived()) Shoot(ChooseHeading());
  }
}

void Autoplayer::PlayUntil(std::string_view text) {
  awaited = text;
  Play();
  if (!HasArrived()) driver.Fail(fmt::format("the battle ended before \"{}\" showed", text));
}

}  // namespace vantor

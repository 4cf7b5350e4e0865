/*
 * Drives the game between home, battle and result through events. SetState records a state and
 * announces it on the bus, and the listeners added in OnAwake do the work of entering it. The two
 * large moves, into a battle and back home, run behind a fade, and set their final state only once
 * the new screen stands ready.
 */
#include "battle/game_manager.h"

#include <algorithm>

#include "battle/level_manager.h"
#include "battle/resume/rezone_container.h"
#include "battle/screens/result/ui_result.h"
#include "board/aim/input_manager.h"
#include "data/build_info.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "enemies/enemy_hub.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/loading/loading_scene.h"
#include "foundations/screens/ui_hub.h"
#include "foundations/screens/ui_notification.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace vantor {
namespace {

constexpr float kCoveredSeconds = 0.5f;

bool FirstTutorialDone() { return DataDynamic::TutorialData().CheckTusCompleted(0); }

}  // namespace

DeveloperSwitches& Switches() { return Manager(); }

bool DeveloperSwitches::IsUserTest() const {
  // With an empty list no device is a test device.
  const std::string id = Engine::Current().GetPlatform().device->Identifier();
  return std::ranges::find(IdTest, id) != IdTest.end();
}

void GameManager::OnAwake() {
  toolHack = BuildInfo::Current().developer;
  GameLink& link = GameLink::Instance();
  // Both links look up the manager or level when they are called, so they give the state of that
  // moment.
  link.isAtHome = [] { return Manager().State() == GameState::None; };
  link.holdsPowerup = [](PowerupType type) { return Level().ContainsPowerup(type); };

  Bus().AddListener(EventKey::StartPlaying, *this, &GameManager::PrePlaying);
  Bus().AddListener(EventKey::ReturnHome, *this, &GameManager::ReturnHome);
  Bus().AddListener(EventKey::Playing, *this, [] { Level().Preplaying(); });
  Bus().AddListener(EventKey::Pause, *this, [] { InputManager::Instance()->Refesh(); });
  Bus().AddListener(EventKey::Resume, *this, &GameManager::Resume);
  Bus().AddListener(EventKey::Revival, *this, &GameManager::Revival);
  Bus().AddListener(EventKey::RevivalSucsset, *this, &GameManager::RevivalSucsset);
  Bus().AddListener(EventKey::Win, *this, &GameManager::Win);
  Bus().AddListener(EventKey::Loss, *this, &GameManager::Loss);
}

void GameManager::Start() {
  Bus().Dispatch(LoadingScene::LoadScene(false, static_cast<int>(SceneDefine::MainGame)));
}

void GameManager::SetState(GameState next) {
  if (next == state) return;
  // Stored before the dispatch, so listeners that ask for the state see the new one. A repeated
  // request stops above: asking for Pause twice announces it once.
  state = next;
  Bus().Dispatch(EventKey::Of(next));
}

bool GameManager::IsInBattle() const {
  using enum GameState;
  // StartPlaying is left out, so the battle counts as begun only when the fade has lifted and
  // PrePlaying sets Playing.
  return state == Playing || state == Pause || state == Resume || state == Reviva ||
         state == RevivalSucsset;
}

bool GameManager::StartsInFirstBattle() const {
  return ShowTutorial && !FirstTutorialDone() && DataDynamic::ZoneData().ZoneTutorial();
}

void GameManager::EnterFirstState() {
  if (!StartsInFirstBattle()) return SetState(GameState::None);
  DataDynamic::NewDay().SetTimeDefaut();
  // The level is set up before StartPlaying is announced, since that event starts the change-over
  // into the battle.
  Level().SetupInGame();
  SetState(GameState::StartPlaying);
}

void GameManager::ChangeOver(std::function<void()> covered, std::function<void()> uncovered) {
  InputManager::Instance()->SetLock(true);
  Screens().Fading(Fading::In, [this, covered, uncovered] {
    // Runs only when the fade-in has finished, as killing every tween earlier could take the fade
    // with it. The screens are cleared before `covered`, so those that it opens stay open.
    Tween::KillAll();
    Screens().uiNotification->Poolling();
    Ui().Clear();
    covered();
    After(kCoveredSeconds, [uncovered] { Screens().Fading(Fading::Out, uncovered); });
  });
}

void GameManager::PrePlaying() {
  ChangeOver(
      [] {
        Screens().uiGamePlay.Open();
        Level().PreLoad();
      },
      [this] { SetState(GameState::Playing); });
}

void GameManager::ReturnHome() {
  ChangeOver([this] {
    // The pools go before the home comes, as it and its tutorials take objects from them.
    Level().TearDown();
    Snapshot().ResetData();
    DataDynamic::ZoneData().ResetWave();
    Screens().uiHome.Open();
    // Comes last, so that whoever hears None finds the pools emptied, the wave reset and the home
    // open.
    SetState(GameState::None);
  });
}

void GameManager::Resume() {
  // The revive popup announces a resume by itself, which may come too late to matter.
  if (IsInBattle() && state != GameState::Pause) state = GameState::Playing;
}

void GameManager::Revival() {
  Bus().Dispatch(EventKey::EnemyPause);
  Screens().popupRevive.Open();
}

void GameManager::RevivalSucsset() {
  // The enemies move next, so the shot stays locked until the player's turn.
  InputManager::Instance()->ResetState();
  InputManager::Instance()->SetLock(true);
  SetState(GameState::Resume);
}

void GameManager::Win() {
  ZoneState& progress = DataDynamic::ZoneData();
  // Read before AddZone moves the progress on. A normal win in zone 3 shows the result for 3 and
  // then advances; a win in another mode advances only in zone 0.
  const bool prologue = progress.Zone == 0;
  if (prologue) {
    Screens().uiTutorialReward.Open();
  } else {
    Screens().uiResult->Active(progress.Zone);
  }
  if (prologue || ModeNormal()) progress.AddZone();
}

void GameManager::Loss() {
  Ui().Pop();
  Screens().uiResult->Active(DataDynamic::ZoneData().Zone);
}

bool GameManager::EventCompletedTutorialInGame() {
  // False lets the caller's victory go ahead: either the tutorial was finished earlier or the
  // enemies are not yet beaten.
  if (FirstTutorialDone() || !Level().enemyHub->WinState()) return false;
  Bus().Dispatch(EventKey::EventTutorialIngameCompleted);
  InputManager::Instance()->SetTutorialLock(true);
  return true;
}

}  // namespace vantor

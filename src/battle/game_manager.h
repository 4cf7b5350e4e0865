#pragma once

#include <functional>

#include "battle/developer_switches.h"
#include "data/kinds/game_mode.h"
#include "data/kinds/game_state.h"
#include "engine/tween/ease.h"
#include "foundations/singletons/scene_singleton.h"

namespace vantor {

/// The game's top-level state machine: it takes the player from home into a battle, through its
/// pauses and its revive to the result, and home again. Any state may be requested at any time.
class GameManager final : public SingletonBindAlive<GameManager>, public DeveloperSwitches {
 public:
  /// Whether the tutorials and the home's start-up popups run.
  bool ShowTutorial = true;
  /// Chosen before `StartPlaying` is requested; it stays until the next battle.
  GameMode mode = GameMode::Normal;

  /// In world units a second.
  float ballSpeed = 20;
  float ballRadius = 0.07f;
  Ease easeBall = Ease::Linear;

  GameState State() const { return state; }
  /// Enters a state and announces it on the bus, unless it is the present one.
  void SetState(GameState next);

  bool IsPlaying() const { return state == GameState::Playing; }
  /// From the hero's entry until the battle is won, lost or left; pauses and the revive included.
  bool IsInBattle() const;
  bool ModeNormal() const { return mode == GameMode::Normal; }
  bool ModeGordMiner() const { return mode == GameMode::GoldMiner; }
  bool ModePiecetrial() const { return mode == GameMode::Piecetrial; }

  /// Asked at the end of a victory sweep. True when the first tutorial takes over from here, so
  /// that the hero must not win yet.
  bool EventCompletedTutorialInGame();

  /// Whether this player is new, and so begins in a battle.
  bool StartsInFirstBattle() const;
  /// After loading: home, or straight into a new player's first battle.
  void EnterFirstState();

  /// Has the main scene loaded.
  void Start() override;

 private:
  void OnAwake() override;

  /// Covers the screen, stops every tween, closes every screen and runs `covered`; after a moment
  /// it uncovers the screen and runs `uncovered`. No touch gets through meanwhile.
  void ChangeOver(std::function<void()> covered, std::function<void()> uncovered = {});
  void PrePlaying();
  void ReturnHome();

  void Resume();
  void Revival();
  void RevivalSucsset();
  void Win();
  void Loss();

  /// Not None, so that the first None reaches its listeners.
  GameState state = GameState::Quit;
};

/// The one game manager.
inline GameManager& Manager() { return *GameManager::Instance(); }

}  // namespace vantor

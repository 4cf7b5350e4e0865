#pragma once

#include <initializer_list>

#include "data/kinds/powerup_type.h"
#include "foundations/singletons/scene_singleton.h"

namespace vantor {

class AbilityHub;
class BackgroundController;
class BallHub;
class CameraControl;
class ComboView;
class DamageHub;
class EnemiesActionManager;
class EnemyHub;
class GameView;
class GirdView;
class ItemHub;
class NotificationHub;
class ObstacleHub;
class PlayerView;
class PowerupHub;
class TutorialHub;
class VfxHub;
class WaveView;

/// Where the parts of a battle meet: `Level().enemyHub->WinState()`. It clears away the last battle
/// and sets up the next, for its game mode or from the saved run.
class LevelManager final : public SingletonBind<LevelManager> {
 public:
  // The run.
  Ref<WaveView> waveView;
  Ref<GameView> gameView;
  Ref<ComboView> comboView;
  Ref<CameraControl> cameraControl;
  Ref<BackgroundController> bgController;

  // The board.
  Ref<GirdView> gird;
  Ref<ObstacleHub> obstacleHub;
  Ref<BallHub> ballHub;
  Ref<ItemHub> itemHub;
  Ref<DamageHub> damageHub;

  // The enemies.
  Ref<EnemyHub> enemyHub;
  Ref<EnemiesActionManager> enemiesActionManager;

  // The hero.
  Ref<PlayerView> playerView;
  Ref<PowerupHub> powerupHub;
  Ref<AbilityHub> abilityHub;
  Ref<VfxHub> vfxHub;

  // Managers that also work between battles; their builders enter them here.
  Ref<TutorialHub> tutorialHub;
  Ref<NotificationHub> notiHub;

  /// The next battle restores the saved run. It stays set until that battle's first save point.
  bool loadRezone = false;

  /// For the Play button, before it requests the battle.
  void SetupInGame();
  /// Clears away the last battle, while the screen is covered.
  void PreLoad();
  /// Brings the hero in, whose arrival starts the turn loop.
  void Preplaying();
  /// Takes the battlefield off the screen, and frees every pooled object.
  void TearDown();

  /// In the piece trial, schedules the picker: at the start, and once more, with the second boss,
  /// when the first has died.
  void UiModePiece();
  /// Whether that picker is scheduled and has not opened yet.
  bool IsPickerPending() const { return pendingPicker.IsActive(); }

  bool ContainsPowerup(PowerupType type) const;
  /// Whether any of them is held.
  bool ContainsPowerup(std::initializer_list<PowerupType> types) const;

 private:
  void OnAwake() override;

  void ResetHubs();
  void ResetScreens();
  void SetUpHero();
  void StartFreshRun();
  void SetUpMode();
  void LoadRezone();

  Tween pendingPicker;
};

/// The battlefield with all its parts, hidden until a battle starts.
LevelManager& BuildBattle(Node& scene);

/// The main scene's hub.
inline LevelManager& Level() { return *LevelManager::Instance(); }

}  // namespace vantor

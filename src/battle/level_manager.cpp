/*
 * Takes a battle through its stages. PreLoad empties the pools and returns the hubs and screens to
 * their starting state, Preplaying shows the board, sets up the hero and then restores the saved
 * run or starts a fresh one, and TearDown hides the field again. PreLoad has to come before
 * Preplaying, which fills the hubs that it emptied. The loadRezone flag picks between the two ways
 * in. UiModePiece stands apart and times the piece trial's picker and second boss.
 */
#include "battle/level_manager.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/resume/rezone_container.h"
#include "battle/run/background_controller.h"
#include "battle/run/camera_control.h"
#include "battle/run/combo_view.h"
#include "battle/run/game_view.h"
#include "battle/screens/hud/ui_game_play.h"
#include "battle/screens/pause/ui_pause.h"
#include "battle/screens/picks/popup_ball.h"
#include "battle/screens/picks/popup_powerup.h"
#include "battle/turns/wave_view.h"
#include "board/aim/input_manager.h"
#include "board/balls/ball_hub.h"
#include "board/cells/gird_view.h"
#include "board/cells/obstacle_hub.h"
#include "board/damage/damage_hub.h"
#include "board/items/item_hub.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/ball_calculator.h"
#include "data/tables/wave_calculator.h"
#include "enemies/enemy_hub.h"
#include "foundations/pools/pool_manager.h"
#include "foundations/screens/ui_hub.h"
#include "powerups/abilities/ability_hub.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/hero_skill.h"
#include "powerups/hero/player_view.h"
#include "powerups/offers/powerup_calculator.h"
#include "powerups/powerup_hub.h"

namespace vantor {
namespace {

// Besides the one that every run starts with.
constexpr int kGoldMinerBalls = 19;
// Makes 15 with the starting ball, before the equipped ones are added.
constexpr int kPieceTrialBalls = 14;

constexpr float kFirstPickerSeconds = 1;
// Both delays for the second boss run from the same call, so it spawns at 0.25 s and the picker
// opens at 1.5 s, 1.25 s later.
constexpr float kSecondBossSeconds = 0.25f;
constexpr float kSecondPickerSeconds = 1.5f;

}  // namespace

void LevelManager::OnAwake() {
  Screens().enterFirstState.Connect(Manager(), &GameManager::EnterFirstState);
}

void LevelManager::SetupInGame() {
  DataConstants::BallCalculator().SetDataLogic(DataDynamic::BallData().ListBallRarity());
  gird->UpdateUINote();
}

void LevelManager::PreLoad() {
  PoolManager::Instance()->DestroyAll();
  // A battle left during a boss warning or a tutorial step has left their locks behind.
  InputManager::Instance()->ResetState();
  // Has to follow ResetState, which would clear this lock along with the old ones.
  InputManager::Instance()->SetLock(true);
  ResetHubs();
  ResetScreens();

  gird->ResetGird();
  bgController->GetNode().SetActive(true);
  gird->UpdateUINote();
  if (Manager().ModeNormal()) obstacleHub->LoadObstacleZone();
}

void LevelManager::ResetHubs() {
  waveView->Poolling();
  enemyHub->Poolling();
  itemHub->Pooling();
  vfxHub->Pooling();
  powerupHub->Pooling();
  powerupHub->Model().data.ResetData();
  powerupHub->Model().Pooling();
  comboView->Pooling();
  ballHub->Pooling();
  gameView->Control().Pooling();
  cameraControl->Settle();
}

void LevelManager::ResetScreens() {
  Screens().uiGamePlay->ResetCombo();
  Screens().uiPause->lockPause = true;
  Screens().popupBall->Control().SetActivePowerupGuarantee(false);
  Screens().popupPowerup->Poolling();
}

void LevelManager::Preplaying() {
  DataConstants::PowerupCalculator().Pooling();
  damageHub->Reig();
  Screens().SetActiveCanvasBackgroundGame(true);
  abilityHub->ApplyData();
  gird->GetNode().SetActive(true);
  SetUpHero();
  // The flag is read but not cleared here: SaveData clears it at the first save point and skips
  // that save. The hero is already initialised, so restored values are written after Init, not
  // before it.
  loadRezone ? LoadRezone() : StartFreshRun();
}

void LevelManager::SetUpHero() {
  playerView->SetPositionDefault();
  InputManager::Instance()->GetArrowFromHero();
  playerView->Init();
}

void LevelManager::StartFreshRun() {
  DataConstants::WaveCalculator().ResetHardRatio();
  DataDynamic::ZoneData().ResetWave();
  playerView->heroSkill->GetInfo();
  SetUpMode();
  Screens().uiGamePlay->ResetCombo();
}

// Normal returns early and so keeps item spawning unlocked and its waves as they are. The other
// two modes break out of the switch to reach the shared lines below it.
void LevelManager::SetUpMode() {
  switch (Manager().mode) {
    case GameMode::Normal:
      return;
    case GameMode::GoldMiner:
      ballHub->AddBall(BallType::B_0, kGoldMinerBalls);
      enemyHub->GoldMinerMode();
      break;
    case GameMode::Piecetrial:
      ballHub->AddBall(BallType::B_0, kPieceTrialBalls);
      for (const BallType kind : DataDynamic::BallData().BallEquip()) ballHub->AddBall(kind);
      enemyHub->PieceTrialMode();
      break;
  }
  itemHub->SetLockSpawn(true);
  waveView->Model().SetOutWave();
}

void LevelManager::LoadRezone() {
  // A reference to the live snapshot, not a copy. It stays unchanged through the restore because
  // the first SaveData afterwards stores nothing.
  const RezoneContainer& saved = Snapshot();
  playerView->Model().LoadRezoneData(saved.PlayerRezone);
  playerView->heroSkill->LoadDataRezone(saved.PlayerRezone);
  enemyHub->LoadDataRezone(saved.enemyRezones);
  itemHub->LoadDataRezone(saved.itemRezones);
  ballHub->LoadDataRezone(saved.ballRezones);
  powerupHub->LoadDataRezone(saved.powerupRezones);
  obstacleHub->LoadObstacleZone();
}

void LevelManager::TearDown() {
  // A battle left before its first save point still has this set, and the next one would restore
  // the old run instead of starting fresh.
  loadRezone = false;
  playerView->Pooling();
  damageHub->Pool();
  PoolManager::Instance()->DestroyAll();

  // A shake still under way would go on turning the camera; this kills its tweens and levels it.
  cameraControl->Settle();
  Screens().SetActiveCanvasBackgroundGame(false);
  gird->GetNode().SetActive(false);
  bgController->GetNode().SetActive(false);
}

void LevelManager::UiModePiece() {
  if (!Manager().ModePiecetrial()) return;
  const bool second = enemyHub->B1ModePieceDeath();
  if (second) {
    // Leaves before anything is scheduled, so neither the boss nor the picker comes a second time.
    if (enemyHub->ActivePowerupOnB1Death()) return;
    enemyHub->SetShowPowerupB1ModePiece();
    InputManager::Instance()->SetLock(true);
    After(kSecondBossSeconds, [this] { enemyHub->SpawnBoss2ModePiece(); });
  }
  // Kept in a member so that IsPickerPending can tell whether the picker is still to come.
  pendingPicker = After(second ? kSecondPickerSeconds : kFirstPickerSeconds,
                        [] { Screens().uiPowerupModePiece.Open(); });
}

bool LevelManager::ContainsPowerup(PowerupType type) const { return powerupHub->Holds(type); }

// An empty list gives false.
bool LevelManager::ContainsPowerup(std::initializer_list<PowerupType> types) const {
  return std::ranges::any_of(types, [this](PowerupType type) { return ContainsPowerup(type); });
}

}  // namespace vantor

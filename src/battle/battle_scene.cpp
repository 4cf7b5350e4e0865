/*
 * Builds the battlefield under one node and gives its LevelManager a pointer to each part. The
 * manager is added first and its fields are filled as the parts are made, from camera and
 * background through board, balls and enemies to hero and powerups. The caller gets it back
 * complete, and reads the background controller from it at once.
 */
#include "battle/level_manager.h"
#include "battle/run/background_controller.h"
#include "battle/run/camera_control.h"
#include "battle/run/combo_view.h"
#include "battle/run/game_view.h"
#include "battle/turns/wave_view.h"
#include "board/aim/input_manager.h"
#include "board/balls/ball_hub.h"
#include "board/cells/gird_view.h"
#include "board/cells/obstacle_hub.h"
#include "board/damage/damage_hub.h"
#include "board/items/item_hub.h"
#include "enemies/enemies_action_manager.h"
#include "enemies/enemy_hub.h"
#include "powerups/abilities/ability_hub.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/player_view.h"
#include "powerups/powerup_hub.h"

namespace vantor {

LevelManager& BuildBattle(Node& scene) {
  Node& field = scene.AddChild("Battle");
  auto& level = field.Add<LevelManager>();

  level.cameraControl = BuildCamera(field);
  level.bgController = BuildBackground(field);
  level.waveView = BuildTurnLoop(field);
  level.gameView = field.Add<GameView>();
  level.comboView = field.Add<ComboView>();

  level.gird = BuildBoard(field);
  // The board starts switched off, while the rest of the field is built around it.
  level.gird->GetNode().SetActive(false);
  level.obstacleHub = BuildObstacleHub(field);
  level.itemHub = BuildItemHub(field);
  level.ballHub = BuildBallHub(field);
  level.damageHub = BuildDamageHub(field);
  // Not kept in the level: other code reaches it through InputManager::Instance().
  BuildInputManager(field);

  level.enemyHub = BuildEnemyHub(field);
  level.enemiesActionManager = BuildEnemiesActionManager(field);

  level.playerView = BuildHero(field);
  level.powerupHub = BuildPowerupHub(field);
  level.abilityHub = BuildAbilityHub(field);
  level.vfxHub = BuildVfxHub(field);
  return level;
}

}  // namespace vantor

#include "app/scenes.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/run/background_controller.h"
#include "battle/screens/battle_screens.h"
#include "data/online/net_work_hub.h"
#include "data/rating/popup_rating.h"
#include "data/saving/data_manager.h"
#include "devtools/tool_hack.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene.h"
#include "foundations/loading/loading_scene.h"
#include "foundations/screens/ui_hub.h"
#include "foundations/sound/sound_hub.h"
#include "home/home_screens.h"
#include "shop/event_screens.h"
#include "shop/shop_screens.h"
#include "tutorial/tutorials.h"

namespace vantor {
namespace {

/// The managers that last as long as the app, and the screens that cover its start.
void BuildLoading(Node& scene) {
  DataManager& data = scene.AddChild("DataManager").Add<DataManager>();
  scene.AddChild("GameManager").Add<GameManager>();
  SoundHub::Build(scene);
  LoadingScene& loading = LoadingScene::Build(scene);
  loading.completed.Connect(data, &DataManager::ResetWave);
  NetWorkHub::Build(scene, loading);
}

/// The battlefield and every screen. They are built while the player's save is still on its way,
/// so a builder must not keep anything that it reads of the player's state.
void BuildMainGame(Node& scene) {
  const LevelManager& battle = BuildBattle(scene);
  UiHub& hub = UiHub::Build(scene);
  hub.canvasBackgroundGame = battle.bgController->CanvasBackground();
  hub.SetActiveCanvasBackgroundGame(false);
  BuildHomeScreens(hub);
  BuildShopScreens(hub);
  BuildEventScreens(hub);
  BuildBattleScreens(hub);
  PopupRating::Build(hub);
  BuildTutorials(hub);
  ToolHack::Build(hub);
}

}  // namespace

void DefineScenes(Scene& scene) {
  scene.Define(static_cast<int>(SceneDefine::Loading), {"Loading", BuildLoading});
  scene.Define(static_cast<int>(SceneDefine::MainGame), {"MainGame", BuildMainGame});
}

}  // namespace vantor

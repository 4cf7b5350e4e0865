/*
 * Runs the static builder of each battle screen against one hub, and tells whether the home view
 * is up. Later code reaches a screen through the hub, so a screen must have been built here before
 * it is opened.
 */
#include "battle/screens/battle_screens.h"

#include "battle/screens/dialogs/popup_revive.h"
#include "battle/screens/dialogs/ui_exit.h"
#include "battle/screens/dialogs/ui_rezone.h"
#include "battle/screens/hud/ui_game_play.h"
#include "battle/screens/pause/ui_pause.h"
#include "battle/screens/picks/popup_ball.h"
#include "battle/screens/picks/popup_powerup.h"
#include "battle/screens/picks/ui_powerup_mode_piece.h"
#include "battle/screens/result/ui_result.h"
#include "battle/screens/wheel/popup_spin.h"
#include "foundations/screens/ui_hub.h"

namespace vantor {

void BuildBattleScreens(UiHub& hub) {
  UiGamePlay::Build(hub);
  UiPause::Build(hub);
  UiExit::Build(hub);
  UiResult::Build(hub);
  UiRezone::Build(hub);
  PopupBall::Build(hub);
  PopupPowerup::Build(hub);
  UiPowerupModePiece::Build(hub);
  PopupRevive::Build(hub);
  PopupSpin::Build(hub);
}

// A hub that has no home view yet gives an empty reference, which counts as not shown.
bool IsHomeShown() {
  const Ref<UiBaseView>& home = Screens().uiHome.View();
  return home && home->IsShown();
}

}  // namespace vantor

/*
 * Answers whether the home may take input by asking each claimant in turn, and sets its flag
 * before requesting the start-up popups, so one object requests them at most once.
 */
#include "home/shell/home_start_up.h"

#include <utility>

#include "battle/game_manager.h"
#include "foundations/screens/ui_hub.h"
#include "home/shell/ui_unlock_content.h"

namespace vantor {

bool HomeStartUp::Greet() {
  if (Screens().uiUnlockContent->IsOpening()) return false;
  if (!Manager().ShowTutorial) return true;
  if (runTutorial && runTutorial()) return false;
  if (!std::exchange(selectuiOnStart, true)) Screens().SelectUiStart();
  return true;
}

}  // namespace vantor

/*
 * Pauses the game on opening, then either wipes the stored battle and returns home, or pops
 * itself.
 */
#include "battle/screens/dialogs/ui_exit.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/resume/rezone_container.h"
#include "foundations/screens/ui_hub.h"

namespace vantor {

void UiExit::InStart() {
  selected = false;
  Manager().SetState(GameState::Pause);
}

void UiExit::EventButtonHome() {
  // Both handlers share this flag, so a second tap on either button does nothing until `InStart`
  // clears it.
  if (std::exchange(selected, true)) return;
  Tween::KillAll();
  Snapshot().ResetData();
  Manager().SetState(GameState::ReturnHome);
  Level().loadRezone = false;
}

void UiExit::EventButtonClose() {
  if (!std::exchange(selected, true)) Ui().Pop();
}

}  // namespace vantor

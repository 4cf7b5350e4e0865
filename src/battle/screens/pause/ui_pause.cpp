/*
 * Decides when the pause screen may open, fills it, and keeps the battle's state in step with it.
 * `Active` passes its checks before it opens the screen and sets the state to Pause. `Refresh`
 * adds the powerup cells, `Hidden` destroys them, and `Closed` asks the battle to resume.
 */
#include "battle/screens/pause/ui_pause.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/screens/pause/ball_hub_info.h"
#include "data/data_dynamic.h"
#include "enemies/enemy_hub.h"
#include "engine/text/label.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/screens/ui_hub.h"
#include "foundations/widgets/ui_button.h"
#include "platform/log.h"
#include "powerups/powerup_hub.h"

namespace vantor {
namespace {

/// A pick leaves the stack before it has faded out.
bool IsPickShown() {
  return Screens().popupBall.View()->IsShown() || Screens().popupPowerup.View()->IsShown();
}

}  // namespace

void UiPause::Start() {
  // Going back on the base screen is a request to pause, and passes through the same checks as the
  // button.
  Ui().backOnBaseScreen.Connect(*this, [this] { Active(); });
  Level().enemyHub->sweepBegan.Connect(*this, [this] { lockPause = true; });
}

void UiPause::Active() {
  if (IsPickShown() || Level().IsPickerPending()) return;
  if (const UiBaseView* top = Ui().CurrentUiIs()) Log::Info("{}", top->GetNode().Name());
  if (lockPause || !Manager().IsPlaying() || !Screens().UiGameOnActive()) return;
  FadingScreen::Active();
  Manager().SetState(GameState::Pause);
}

void UiPause::Refresh() {
  const std::vector<PowerupType>& held = Level().powerupHub->PowerupOnActive();
  int index = 0;
  // Cells are added without looking for old ones, so this relies on `Hidden` having emptied the
  // list since the last opening.
  for (const PowerupType type : held) AddPowerupCell(type, index++);
  txtNoPowerups->SetEnabled(held.empty());
  // Hides the row and clears its animation flag, without which the `Active` call in `Opened` could
  // be ignored.
  ballInfo->Poolling();

  for (const Ref<UIButton>& button : {btnResume, btnHome, btnSound}) button->ResetState();
  btnHome->SetActive(DataDynamic::TutorialData().CheckTusCompleted(0));
  btnSound->SetActive(DataDynamic::ZoneData().Zone != 0);
  btnSound->SetGrey(!DataDynamic::DataSetting().Music);

  txtTitle->SetAlpha(0.5f);
  sTitle = Tween::Fade(*txtTitle, 1, 1).Loops(Tween::kForever, Loop::BackAndForth);
  Bus().Dispatch(EventKey::EventHideFrameInfo);
}

void UiPause::Opened() { ballInfo->Active(); }

void UiPause::Hidden() {
  // The title's pulse loops for ever, so it ends only when killed.
  sTitle.Kill();
  for (const Ref<Node>& cell : tfParentContent->Children()) cell->Destroy();
  Bus().Dispatch(EventKey::EventHideFrameInfo);
}

void UiPause::Closed() {
  // If the state has changed from Pause in the meantime, closing the screen leaves it alone.
  if (Manager().State() == GameState::Pause) Manager().SetState(GameState::Resume);
}

void UiPause::EventButtonSound() {
  DataSetting& settings = DataDynamic::DataSetting();
  settings.SetMusicState(!settings.Music);
  // Grey means that the music is off, as in `Refresh`.
  btnSound->SetGrey(!settings.Music);
}

}  // namespace vantor

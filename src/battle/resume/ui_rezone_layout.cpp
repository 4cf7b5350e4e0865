/*
 * Builds the resume dialog: a picture and two text lines that start blank, above two buttons wired
 * to the dialog's handlers.
 */
#include "battle/resume/ui_rezone.h"
#include "foundations/kit/kit.h"

namespace vantor {

void UiRezone::Build(UiHub& hub) {
  using namespace kit;
  // With no close button and back locked, the player has to pick one of the two buttons.
  auto ui =
      Popup<UiRezone>(hub, "UiRezone",
                      {.title = "Keep going?", .size{900, 1080}, .close = false, .lockBack = true});
  UiRezone& dialog = ui.screen;

  Text(ui.body, "Your last battle is still waiting for you.", Top(0, -160, 800, 70));
  dialog.imgZone = Icon(ui.body, {}, Top(0, -420, 560, 420));
  dialog.txtZone = Text(ui.body, "", Top(0, -690, 780, 80), kButton);
  dialog.txtWave = Text(ui.body, "", Top(0, -770, 780, 70), kBody.Sized(48).Tinted(kGold));
  Slab(ui.body, "GiveUp", "Give up", Bottom(-205, 140, 370, 140), Hue::Red)
      .SetUpEvent(dialog, &UiRezone::EventButtonClose);
  Slab(ui.body, "Resume", "Continue", Bottom(205, 140, 370, 140), Hue::Gold)
      .SetUpEvent(dialog, &UiRezone::EventButtonPlay);

  hub.uiRezone = dialog;
  // Queued as a start popup; Active declines when there is no run.
  hub.AddUiStart(UiStart::Resume, dialog);
}

}  // namespace vantor

/*
 * Shows one popup in two forms, the question and the thanks, with UpdateUI switching texts and
 * buttons between them. Rating closes the question, opens the store page and brings the same popup
 * back as the thanks.
 */
#include "data/rating/popup_rating.h"

#include "data/data_dynamic.h"
#include "data/language/label_languages.h"
#include "engine/engine.h"
#include "foundations/screens/ui_control.h"
#include "foundations/widgets/ui_button.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace vantor {

bool PopupRating::CanOpenPopup() {
  const int zone = DataDynamic::ZoneData().ZoneUnlocked;
  return zone == 5 || zone == 9 || zone == 13;
}

void PopupRating::Active(bool canRate) {
  // The zone is tested for the thanks as well as for the question.
  if (!CanOpenPopup()) return;
  UpdateUI(canRate);
  Active();
}

void PopupRating::UpdateUI(bool canRate) {
  txtTitle->SetText(canRate ? "ENJOY GAME?" : "THANK YOU!");
  txtDes->SetText(canRate ? "Please let us know how you feel about the game"
                          : "We always try to bring the best game experience to our players");
  btnGreat->SetActive(canRate);
  btnLater->SetActive(canRate);
  btnClose->SetActive(!canRate);
}

void PopupRating::EventClose() { Ui().Pop(); }

void PopupRating::EventRate() {
  // The question is popped before the same popup is activated again below.
  EventClose();
  Device& device = *Engine::Current().GetPlatform().device;
  device.OpenLink("market://details?id=" + device.ProductName());
  Active(false);
}

}  // namespace vantor

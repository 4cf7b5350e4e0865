/*
 * Builds the lucky wheel's popup from the back to the front: rays, the wheel picture, a spoke for
 * each slice, then the pointer. The nodes that change later are kept in the popup's refs, and the
 * hub is given the popup at the end. The pointer hangs on the stand and not on the wheel, so it
 * stays put while the wheel turns.
 */
#include "battle/screens/wheel/popup_spin.h"
#include "battle/screens/widgets.h"

namespace vantor {

void PopupSpin::Build(UiHub& hub) {
  auto ui = kit::Popup<PopupSpin>(hub, "PopupSpin",
                                  {.title = "LUCKY SPIN",
                                   .size{900, 1280},
                                   .order = 5,
                                   .panel = "",
                                   .ribbon = kit::Hue::Purple,
                                   .close = false,
                                   .lockBack = true,
                                   .transition = TranstionType::None});
  PopupSpin& popup = ui.screen;
  Node& stand = kit::Group(ui.body, "Stand", kit::Centre(0, -80, 800));
  stand.SetScale(1.12f);
  Rays(stand, kit::Sized(1300));
  popup.tfWheel = kit::Icon(stand, "battle/wheel", kit::Fill()).GetNode();
  for (int slice = 0; slice < SpinPrizeData::kSlices; ++slice) {
    Node& spoke = kit::Group(popup.tfWheel, "Slice");
    // Turning the spoke about the wheel's centre lets one placing serve each slice: slice 2 stands
    // at -120 degrees.
    spoke.SetLocalRotation(-kSliceDegrees * static_cast<float>(slice));
    popup.images.at(slice) = kit::Icon(spoke, {}, kit::Centre(0, 255, 128));
    popup.prizeTxts.at(slice) =
        kit::Text(spoke, "", kit::Centre(0, 160, 150, 60), kit::kButton.Sized(46));
  }
  popup.tfPointer = kit::Group(stand, "Pointer", kit::Top(0, 30, 0));
  kit::Icon(popup.tfPointer, "battle/wheel_pointer", kit::Centre(0, -30, 120, 150));
  hub.popupSpin = popup;
}

}  // namespace vantor

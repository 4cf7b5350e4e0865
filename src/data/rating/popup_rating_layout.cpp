/*
 * Builds the rating popup once, with the widgets of both its forms, and hands it to the hub. Texts
 * and visibility are left to UpdateUI, which needs every reference stored here.
 */
#include <cmath>

#include "data/language/label_languages.h"
#include "data/rating/popup_rating.h"
#include "foundations/kit/kit.h"

namespace vantor {
namespace {

/// Five stars in an arch, the middle one largest.
void AddStars(Node& panel) {
  kit::Glow(panel, kit::Top(0, -270, 720, 380));
  for (const float place : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
    // The outer stars are 126 wide at x = ±308, the next pair 158 at ±163 and the middle one 190
    // at 0. Squaring the place gives both sides the same height offset: 60, 15 and 0.
    const float side = 190 - 32 * std::abs(place);
    const float x = place * (172 - 9 * std::abs(place));
    kit::Icon(panel, "ui/icons/star", kit::Top(x, -245 - 15 * place * place, side))
        .GetNode()
        .SetLocalRotation(-11 * place);
  }
}

UIButton& AddButton(Node& panel, const char* caption, float x, kit::Hue hue) {
  auto& button = kit::Slab(panel, caption, caption, kit::Bottom(x, 130, 360, 130), hue);
  LabelLanguages::Translate(button.Caption());
  return button;
}

}  // namespace

void PopupRating::Build(UiHub& hub) {
  auto ui = kit::Popup<PopupRating>(
      hub, "PopupRating", {.title = "ENJOY GAME?", .size{900, 820}, .order = 20, .close = false});
  PopupRating& popup = ui.screen;
  AddStars(ui.body);
  popup.txtTitle = LabelLanguages::Translate(*ui.title);
  // The text starts empty because UpdateUI fills it in before the popup is shown.
  popup.txtDes = LabelLanguages::Translate(
      kit::Text(ui.body, "", kit::Top(0, -495, 760, 170), kit::kBody.Sized(46)));
  popup.btnLater =
      AddButton(ui.body, "Later", -200, kit::Hue::Blue).SetUpEvent(popup, &PopupRating::EventClose);
  popup.btnGreat =
      AddButton(ui.body, "Great", 200, kit::Hue::Gold).SetUpEvent(popup, &PopupRating::EventRate);
  // Close overlaps the space of the other two buttons, which works because UpdateUI shows either
  // that pair or Close.
  popup.btnClose =
      AddButton(ui.body, "Close", 0, kit::Hue::Blue).SetUpEvent(popup, &PopupRating::EventClose);
  hub.popupRating = popup;
}

}  // namespace vantor

#pragma once

#include "foundations/screens/ui_base_view.h"

namespace vantor {

class LabelLanguages;
class UIButton;
class UiHub;

/// Asks a player who has just unlocked zone 5, 9 or 13 to rate the game, and thanks one who does.
class PopupRating final : public UiPopup {
 public:
  static void Build(UiHub& hub);

  static bool CanOpenPopup();

  using UiPopup::Active;
  /// Opens the question, or else the thanks; in any other zone, nothing.
  void Active(bool canRate);

 private:
  void UpdateUI(bool canRate);
  void EventClose();
  void EventRate();

  Ref<LabelLanguages> txtTitle;
  Ref<LabelLanguages> txtDes;
  Ref<UIButton> btnGreat;
  Ref<UIButton> btnLater;
  Ref<UIButton> btnClose;
};

}  // namespace vantor

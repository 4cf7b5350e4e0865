#pragma once

#include "foundations/screens/ui_base_view.h"

namespace vantor {

class UiHub;

/// Asks, over the pause screen, whether the player really means to give the run up.
class UiExit final : public UiPopup {
 public:
  static void Build(UiHub& hub);

  void InStart() override;

 private:
  void EventButtonHome();
  void EventButtonClose();

  bool selected = false;
};

}  // namespace vantor

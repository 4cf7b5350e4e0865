#pragma once

#include "foundations/screens/ui_base_view.h"

namespace vantor {

class Image;
class Label;
class UiHub;

/// Offers, when the game starts, to go on with the battle in which it was closed.
class UiRezone final : public UiPopup {
 public:
  static void Build(UiHub& hub);

  /// Does nothing when there is no such battle.
  void Active() override;
  void Refresh() override;

 private:
  void EventButtonPlay();
  void EventButtonClose();

  Ref<Image> imgZone;
  Ref<Label> txtZone;
  Ref<Label> txtWave;
  bool onSelected = false;
};

}  // namespace vantor

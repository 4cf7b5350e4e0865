#pragma once

#include "foundations/screens/ui_base_view.h"

namespace vantor {

class Image;
class Label;
class UiHub;

/// Greets a player whose last battle was cut short, and offers to carry on with it.
class UiRezone final : public UiPopup {
 public:
  static void Build(UiHub& hub);

  /// Declines to open when there is no run to offer.
  void Active() override;
  void Refresh() override;

 private:
  void EventButtonPlay();
  void EventButtonClose();

  Ref<Image> imgZone;
  Ref<Label> txtZone;
  Ref<Label> txtWave;
  /// One of the two buttons has been pressed since it opened.
  bool onSelected = false;
};

}  // namespace vantor

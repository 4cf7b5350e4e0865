#pragma once

#include "foundations/screens/ui_base_view.h"

namespace vantor {

class Label;
class UiHub;

/// The welcome gift for winning zone 0, paid each time it opens. The result screen follows it.
class UiTutorialReward final : public UiPopup {
 public:
  static void Build(UiHub& hub);

  void Push() override;
  void OutEnd() override;

 private:
  Ref<Label> title;
  Tween sTitle;
};

}  // namespace vantor

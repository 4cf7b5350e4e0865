#pragma once

#include "foundations/screens/ui_base_view.h"

namespace vantor {

class ChestLines;
class UiHub;

/// Shows the current milestone chest's contents for a few seconds and moves the bar on, without
/// paying them. The bar itself claims through the common reward popup instead.
class PopupReward final : public UiPopup {
 public:
  static void Build(UiHub& hub);

  void Refresh() override;
  void Pop() override;

 private:
  Ref<ChestLines> lines;
  Tween autoClose;
};

}  // namespace vantor

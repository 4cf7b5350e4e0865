#pragma once

#include "foundations/screens/ui_base_view.h"

namespace vantor {

class UiHub;
class VirtualList;

/// The list from which the player picks the next run's zone, the highest first.
class PopupZoneInfo final : public UiPopup {
 public:
  static void Build(UiHub& hub);

  void Refresh() override;

 private:
  Ref<VirtualList> scroller;
};

}  // namespace vantor

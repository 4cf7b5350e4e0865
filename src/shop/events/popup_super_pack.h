#pragma once

#include "foundations/kit/displays.h"
#include "shop/events/event_popup.h"

namespace vantor {

class UiHub;

/// The super pack: one rich gift, on offer for twelve hours at every fifth account level until it
/// is taken.
class PopupSuperPack final : public EventPopup {
 public:
  static void Build(UiHub& hub);

  /// Declines once the pack has been taken.
  void Active() override;
  void Refresh() override;

 private:
  void UpdateTimer() override;

  Ref<Label> txtInfo;
  Ref<Label> txtTime;
  std::vector<Ref<kit::RewardCell>> tiles;
};

}  // namespace vantor

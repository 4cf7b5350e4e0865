#pragma once

#include <vector>

#include "foundations/screens/ui_base_view.h"
#include "shop/time/countdown.h"

namespace vantor {

class DailyPackItem;
class Label;
class UiHub;

/// The day's time packs, each to be taken once, over a countdown to the next set. It greets the
/// player once a day.
class UITimePack final : public UiPopup {
 public:
  static void Build(UiHub& hub);

  /// Declines during a battle.
  void Active() override;
  void Push() override;
  void Pop() override;
  void Refresh() override;

 private:
  std::vector<Ref<DailyPackItem>> packItems;
  Ref<Label> timeLeft;
  Countdown countdown;
};

}  // namespace vantor

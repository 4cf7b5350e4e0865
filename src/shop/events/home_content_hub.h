#pragma once

#include <array>
#include <vector>

#include "engine/scene/behaviour.h"
#include "shop/time/countdown.h"

namespace vantor {

class Label;
class UiHub;

/// The two columns of offers and events beside the zone card. It opens each event when its time has
/// come, counts down those that end, and lets one icon after another hop for attention.
class HomeContentHub final : public Behaviour {
 public:
  static void Build(UiHub& hub);

  /// Starts the events that have become due, and shows the icons of those that run.
  void CheckProgressUI();

 private:
  enum Entry { kDailyTask, kSevenDays, kGrowthFund, kSuperPack, kDailyPack, kOffline, kEntryCount };

  void ActiveTimer(bool on);
  void UpdateTimers();
  void ActionAnimationIcons(bool on);
  Routine DrawAttention();
  /// Every icon comes once in each round, in random order.
  int NextIcon();

  std::array<Ref<Node>, kEntryCount> slots;
  /// The part of each slot that hops.
  std::array<Ref<Node>, kEntryCount> icons;
  Ref<Label> txt7DayTime;
  Ref<Label> txtSuperPackTime;
  Countdown countdown;
  RoutineHandle attention;
  std::vector<int> listIndex;
  int iRandom = 0;
};

}  // namespace vantor

#pragma once

#include <array>

#include "engine/scene/component.h"

namespace vantor {

struct EventStateChanged;

/// The places on the home that a red dot can mark.
enum class Notice {
  Shop,
  Ball,
  Ability,
  DailyTask,
  SevenDays,
  BeginnerMission,
  TimePack,
  OfflineEarning,
  GrowthFund
};

/// Switches the home's red dots. It keeps no state: each dot is worked out from the records.
class NotificationHub final : public Component {
 public:
  /// Whether the player has something to collect or can afford an upgrade there.
  static bool IsDue(Notice notice);

  void Attach(Notice notice, Node& dot);
  /// One dot, for a screen that has changed what it depends on.
  void UpdateNotification(Notice notice);
  void UpdateNotification();

  void OnCreate() override;

 private:
  static constexpr std::size_t kNoticeCount = 9;

  void Follow(const EventStateChanged& change);

  std::array<Ref<Node>, kNoticeCount> dots;
};

}  // namespace vantor

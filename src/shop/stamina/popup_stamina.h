#pragma once

#include "foundations/screens/ui_base_view.h"
#include "platform/clock.h"
#include "shop/time/countdown.h"

namespace vantor {

struct EventStateChanged;
class Label;
class UiHub;
namespace kit {
class SlabButton;
}

/// Refills stamina for gems or for a video, each a few times a day. Open or not, it also runs the
/// countdown to the next recovered point, which the home screen shows.
class PopupStamina final : public UiPopup {
 public:
  static constexpr int kGemRefillPrice = 100;
  static constexpr int kGemRefillStamina = 30;
  static constexpr int kAdRefillStamina = 10;

  static void Build(UiHub& hub);

  /// Each second of the recovery, with the time left until the next point.
  Signal<Ticks> recoveryTicked;
  /// Stamina is full.
  Signal<> recoveryStopped;

  /// Credits the points that came due meanwhile, and counts down to the next. For the home's push.
  void RefreshStamina();

  void Refresh() override;
  void Push() override;
  void Pop() override;
  void OnCreate() override;

 private:
  /// One of the two ways to refill.
  struct Refill {
    void Show(int remaining) const;

    Ref<kit::SlabButton> button;
    Ref<Label> attempts;
  };

  void OnStateChanged(const EventStateChanged& event);
  void EventRecoverByGem();
  void EventRecoverByAds();
  void UpdateRecovery();
  void StopRecovery();

  Refill byGem;
  Refill byAds;
  Countdown newDay;
  Countdown recovery;
};

}  // namespace vantor

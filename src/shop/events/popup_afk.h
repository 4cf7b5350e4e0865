#pragma once

#include "data/tables/iap_container.h"
#include "foundations/kit/controls.h"
#include "foundations/kit/displays.h"
#include "shop/events/event_popup.h"

namespace vantor {

class UiHub;

/// A row of tiles for what the offline popups pay: coins, EXP and ball pieces.
class AfkItems {
 public:
  void Build(kit::Parent body, kit::Place place);
  /// One tile for each line; the rest are hidden.
  void Show(const IapData& lines) const;

 private:
  std::array<Ref<kit::RewardCell>, 3> tiles;
};

/// Shows and pays the coins and EXP that have accrued while the player was away.
class PopupAfk final : public EventPopup {
 public:
  static void Build(UiHub& hub);

  void Refresh() override;

 private:
  void UpdateTimer() override { Refresh(); }
  void EventClaim();

  Ref<Label> txtTime;
  Ref<Label> txtCoinInfo;
  Ref<Label> txtExpInfo;
  Ref<Node> emptyNote;
  AfkItems items;
  Ref<UIButton> btnClaim;
  Ref<UIButton> btnQuickReward;
};

/// Sells a few hours' earnings at once: three times a day for stamina, and once for a video.
class PopupQuickReward final : public EventPopup {
 public:
  static constexpr int kStaminaCost = 20;

  static void Build(UiHub& hub);

  void Refresh() override;

 private:
  /// Brings in a new day at once, so that a claim is never counted against the day before.
  void UpdateTimer() override;
  void ClaimByStamina();
  void ClaimByAds();

  Ref<Label> txtRemain;
  AfkItems items;
  Ref<UIButton> btnStamina;
  Ref<UIButton> btnAds;
};

}  // namespace vantor

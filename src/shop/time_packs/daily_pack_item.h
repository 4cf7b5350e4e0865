#pragma once

#include <vector>

#include "data/tables/iap_container.h"
#include "foundations/kit/displays.h"
#include "shop/offers/iap_content.h"

namespace vantor {

/// One time pack, to be taken once a day. The first can also be taken for a video.
class DailyPackItem final : public IapContent {
 public:
  static constexpr float kHeight = 216;

  static DailyPackItem& Build(Node& rows, std::size_t index);
  explicit DailyPackItem(std::size_t index) : index(index) {}

  void Refresh() override;

 private:
  bool IsOnOffer() const override;
  void BuyCompleted() override;
  void EventButtonAds();
  /// With the coins at today's rate.
  IapData Lines() const;

  std::size_t index;
  std::vector<Ref<kit::RewardCell>> tiles;
  Ref<Node> buttons;
  Ref<Node> tick;
};

}  // namespace vantor

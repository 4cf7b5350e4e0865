#pragma once

#include "shop/offers/iap_content.h"

namespace vantor {

/// A coin pack, bought with gems; what it holds grows with the unlocked zone. A pack that the
/// catalogue marks so is had for a video instead, once a day.
class CoinContent final : public OfferCell {
 public:
  static CoinContent& Build(Node& row, std::size_t index);
  explicit CoinContent(std::size_t index) : index(index) {}

  void Refresh() override;
  void HideCountdown() override;

 private:
  const IapCoinPack& Pack() const;
  int Coins() const;
  bool IsOfferedForAds() const;
  void EventButtonIap();
  void EventButtonAds();

  std::size_t index;
  Ref<Label> amount;
  Ref<Label> freeIn;
  Ref<UIButton> buy;
  Ref<UIButton> watch;
};

}  // namespace vantor

#pragma once

#include "shop/offers/iap_content.h"

namespace vantor {

/// One page of the limited pack strip: a pack that can be taken once, and is then gone for good.
class PackContent final : public IapContent {
 public:
  static PackContent& Build(Node& pages, std::size_t index);
  explicit PackContent(std::size_t index) : index(index) {}

  Signal<> taken;

  /// Shows the page only while its pack is on offer.
  void Refresh() override { GetNode().SetActive(IsOnOffer()); }
  /// Two packs are on offer from the start, and one more with every zone from the third.
  bool IsOnOffer() const override;

 private:
  void BuyCompleted() override;

  std::size_t index;
};

}  // namespace vantor

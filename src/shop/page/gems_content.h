#pragma once

#include "shop/offers/iap_content.h"

namespace vantor {

/// A gem pack. It can be had again and again, and pays double the first time.
class GemsContent final : public IapContent {
 public:
  static GemsContent& Build(Node& grid, std::size_t index);
  explicit GemsContent(std::size_t index) : index(index) {}

  void Refresh() override;

 private:
  void BuyCompleted() override;

  std::size_t index;
  Ref<Node> x2Purchase;
};

}  // namespace vantor

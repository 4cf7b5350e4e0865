#pragma once

#include "shop/offers/iap_content.h"
#include "shop/page/daily_goods.h"

namespace vantor {

/// A cell of the daily store. Once taken, it shows a tick until the daily reset.
class DailyStoreContent final : public OfferCell {
 public:
  static DailyStoreContent& Build(Node& row, DailySlot slot);
  explicit DailyStoreContent(DailySlot slot) : slot(slot) {}

  void Refresh() override;

 private:
  void ShowGoods(const DailyGoods& goods);
  void EventAds();
  void EventButtonDaily();

  DailySlot slot;
  Ref<Label> title;
  Ref<Image> picture;
  Ref<Label> amount;
  Ref<Label> sale;
  Ref<kit::SlabButton> button;
  Ref<Node> tick;
};

}  // namespace vantor

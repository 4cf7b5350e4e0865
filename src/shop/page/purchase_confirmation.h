#pragma once

#include <string_view>

#include "foundations/kit/controls.h"
#include "foundations/kit/scaffolds.h"
#include "platform/clock.h"
#include "shop/page/daily_goods.h"

namespace vantor {

class UiHub;

/// Shows what is about to be bought, over a button with its price. It closes before it sells.
class PurchaseConfirmation : public UiPopup {
 protected:
  static constexpr kit::PopupStyle kStyle{
      .title = "Buy", .size{820, 820}, .ribbon = kit::Hue::Blue};

  void AddWidgets(const kit::ScaffoldParts& ui);
  void Ask(std::string_view name, Picture goods, int count, std::string_view priceText);
  virtual void EventButtonBuy() = 0;

 private:
  Ref<Label> title;
  Ref<Image> picture;
  Ref<Label> amount;
  Ref<kit::SlabButton> buy;
};

/// Confirms a purchase in the daily store.
class UiShopDaily final : public PurchaseConfirmation {
 public:
  static void Build(UiHub& hub);
  void Offer(DailySlot offered);

 private:
  void EventButtonBuy() override;

  DailySlot slot = DailySlot::First;
  /// Tells the stock that is shown from the one that midnight may have brought since.
  Ticks stockDeadline = 0;
};

/// Confirms the purchase of a coin pack.
class UiShopCoin final : public PurchaseConfirmation {
 public:
  static void Build(UiHub& hub);
  void Offer(std::size_t pack, int coins);

 private:
  void EventButtonBuy() override;

  int coin = 0;
  int price = 0;
};

}  // namespace vantor

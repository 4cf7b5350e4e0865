#pragma once

#include <string>

#include "data/tables/iap_container.h"

namespace vantor {

/// The three cells of the daily store: a gift for a video, and two kinds of goods.
enum class DailySlot { Gift, First, Second };

/// Whether the slot was taken today, as the wallet records it.
bool& TakenToday(DailySlot slot);

/// What one of the two selling slots offers today.
struct DailyGoods {
  static DailyGoods Of(DailySlot slot);

  bool IsPricedInGems() const { return row.CollectBy == ResourcesType::Gem; }
  const IapValues& Line() const { return row.iapData.front(); }
  /// With the picture of its currency.
  std::string PriceText() const;
  /// Whether the wallet holds the price. If not, the shortage popup opens.
  bool RequirePrice() const;
  /// Marks the slot, takes the price and grants the goods.
  void Buy() const;

  DailySlot slot;
  const IapDailyStore& row;
  int price;
};

}  // namespace vantor

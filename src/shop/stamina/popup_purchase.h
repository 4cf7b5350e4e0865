#pragma once

#include "foundations/screens/ui_base_view.h"

namespace vantor {

class Image;
class Label;
class UiHub;

/// Tells the player that coins or gems are short, and leads to the shop's packs of them.
class PopupPurchase final : public UiPopup {
 public:
  static void Build(UiHub& hub);

  using UiPopup::Active;
  /// Opens it for coins, or else for gems.
  void Active(bool isCoin);

 private:
  void EventButtonGo();

  Ref<Label> title;
  Ref<Label> description;
  Ref<Image> icon;
};

/// Whether the wallet holds that many coins or gems. If not, the shortage popup opens.
bool RequireCoins(int price);
bool RequireGems(int price);

}  // namespace vantor

#pragma once

#include "shop/boxes/box_contents.h"
#include "shop/offers/iap_content.h"

namespace vantor {

class Rig;

/// A ball box on the shop page. It opens for free when its time has come, else for a key of its
/// kind, else for gems.
class MonoBoxContent final : public OfferCell {
 public:
  static MonoBoxContent& Build(Node& column, MonType type, float height);
  explicit MonoBoxContent(MonType type) : monType(type) {}

  /// Pays for the box and opens it. It does nothing while another opening is showing.
  void EventButtonBuy();
  kit::SlabButton& BuyButton() const { return *button; }
  void SetAnimated(bool on);

  void Refresh() override;
  void HideCountdown() override;

 private:
  /// False if the player cannot.
  bool Pay();

  MonType monType;
  Ref<Rig> chest;
  Ref<kit::SlabButton> button;
  Ref<Label> freeIn;
};

}  // namespace vantor

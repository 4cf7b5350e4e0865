/*
 * Gives the shop's cells their shared behaviour: a redraw on EventIap, and a button whose tap
 * obtains the offer if IsOnOffer still allows it. Refresh follows even a refused tap, so an
 * outdated cell corrects itself.
 */
#include "shop/offers/iap_content.h"

#include "data/online/admanager.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/screens/ui_hub.h"

namespace vantor {

void OfferCell::OnCreate() { Bus().AddListener(EventKey::EventIap, *this, &OfferCell::Refresh); }

void IapContent::EventButtonIap() {
  if (IsOnOffer()) BuyCompleted();
  Refresh();
}

kit::SlabButton& IapContent::AddOfferButton(kit::Parent parent, std::string name,
                                            kit::Place place) {
  kit::SlabButton& button = kit::Slab(parent, std::move(name), "FREE", place, kit::Hue::Green);
  button.SetUpEvent(*this, &IapContent::EventButtonIap);
  return button;
}

void ShowOfferLine(kit::RewardCell& tile, const IapValues& line) {
  tile.Show(line.Type, line.Quantity).Amount().SetText("x" + std::to_string(line.Quantity));
}

kit::SlabButton& AddVideoButton(kit::Parent parent, std::string name, kit::Place place) {
  return kit::Slab(parent, std::move(name), "Watch", place, kit::Hue::Blue)
      .SetIcon("ui/icons/video");
}

bool WatchAdvertisement() {
  admanager* ads = admanager::Instance();
  if (ads) {
    ads->ShowGenericVideoAd();
  } else {
    Toast("Ads is not Loaded");
  }
  // True means that the service exists and was asked for a video; the reward may follow at once.
  return ads != nullptr;
}

}  // namespace vantor

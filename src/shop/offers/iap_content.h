#pragma once

#include <string>

#include "data/tables/iap_container.h"
#include "engine/scene/behaviour.h"
#include "foundations/kit/controls.h"
#include "foundations/kit/displays.h"

namespace vantor {

/// A cell that sells or gives something. It is redrawn whenever the shop page opens.
class OfferCell : public Behaviour {
 public:
  /// Redraws it from the player's records.
  virtual void Refresh() = 0;
  /// Makes its countdown transparent, so that the next redraw fades it in.
  virtual void HideCountdown() {}

  void OnCreate() override;
};

/// An offer that costs no currency of the game. There are no payments, so every such offer is free,
/// and obtaining it succeeds at once.
class IapContent : public OfferCell {
 public:
  /// Obtains the offer if it is still to be had, and redraws the cell.
  void EventButtonIap();

 protected:
  /// Makes the "FREE" button that obtains the offer.
  kit::SlabButton& AddOfferButton(kit::Parent parent, std::string name, kit::Place place);

  virtual bool IsOnOffer() const { return true; }
  /// Marks the offer as taken, and grants it.
  virtual void BuyCompleted() = 0;
};

/// Shows a line of an offer on a tile, with its amount in full: "x1950".
void ShowOfferLine(kit::RewardCell& tile, const IapValues& line);

/// The button that offers something for a video.
kit::SlabButton& AddVideoButton(kit::Parent parent, std::string name, kit::Place place);
/// Starts a rewarded video, whose reward is due at once. Without the advertising service it tells
/// the player so, and answers false.
bool WatchAdvertisement();

}  // namespace vantor

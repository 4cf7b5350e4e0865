#pragma once

#include "foundations/kit/controls.h"
#include "foundations/kit/displays.h"

namespace vantor {

/// One level of the season pass: its free prize, its premium prize and, while it is the next level,
/// the button that buys it.
class SeasonPassItem final : public Component {
 public:
  static SeasonPassItem& Build(kit::Parent list, int level);

  /// A prize was claimed, or the level was bought.
  Signal<> changed;

  void UpdateUI();

 private:
  enum class Track { Free, Premium };
  struct Prize {
    Ref<kit::RewardCell> tile;
    Ref<UIButton> button;
    Ref<Node> claimMark;
  };

  Prize AddPrize(Track track, float x);
  void ShowPrize(const Prize& prize, Track track) const;
  bool CanClaim(Track track) const;
  void EventClaimReward(Track track);
  void EventUnlockLevel();

  int level = 1;
  Prize free;
  Prize premium;
  Ref<Node> padlock;
  Ref<Node> mask;
  Ref<kit::SlabButton> btnUnlock;
};

}  // namespace vantor

#pragma once

#include <array>
#include <vector>

#include "data/records/ball_data.h"
#include "engine/scene/component.h"

namespace vantor {

class Image;
class SnapScroller;

namespace kit {
class RewardCell;
}

/// The strip of the three ball sets. The set that it rests on is the one taken into battle.
class UISlotBall final : public Component {
 public:
  static UISlotBall& Build(Node& strip);

  /// Redraws the sets, and scrolls to the one in use.
  void UpdateUI();

 private:
  struct ComboBallInHome {
    std::vector<Ref<kit::RewardCell>> balls;
    Ref<Image> marker;
  };

  void OnChanger(int set);

  std::array<ComboBallInHome, BallData::kSets> comboBalls;
  Ref<SnapScroller> scrollSnap;
};

}  // namespace vantor

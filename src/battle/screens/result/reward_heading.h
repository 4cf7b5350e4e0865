#pragma once

#include "foundations/kit/kit.h"

namespace vantor {

/// The word "REWARDS" on a rule that draws itself from left to right.
class RewardHeading final : public Component {
 public:
  static RewardHeading& Build(kit::Parent parent, kit::Place place);

  void Hide();
  /// Half the rule, the word, and then the other half in `lastSeconds`.
  Tween Draw(float lastSeconds);

 private:
  Ref<Image> imgReward;
  Ref<Label> txtReward;
};

}  // namespace vantor

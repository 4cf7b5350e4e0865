/*
 * Builds the heading and animates it; Draw returns its tween, so that a caller can place it within
 * a longer sequence.
 */
#include "battle/screens/result/reward_heading.h"

#include "battle/screens/motion.h"

namespace vantor {

RewardHeading& RewardHeading::Build(kit::Parent parent, kit::Place place) {
  Node& node = kit::Group(parent, "RewardHeading", place);
  auto& heading = node.Add<RewardHeading>();
  heading.imgReward = kit::Panel(node, kit::Bottom(0, 3, node.Size().x, 6), {}, kit::kGold);
  heading.txtReward =
      kit::Text(node, "REWARDS", kit::Fill(0, 0, 0, 10), kit::kButton.Sized(50).Tinted(kit::kGold));
  return heading;
}

void RewardHeading::Hide() {
  imgReward->SetFill(0);
  Blank(*txtReward);
}

Tween RewardHeading::Draw(float lastSeconds) {
  // Starting from hidden lets the heading be drawn again at any time. The parts run one after
  // another, 0.4 seconds plus `lastSeconds`.
  Hide();
  return Tween::Sequence(*this)
      .Append(Tween::Fill(*imgReward, 0.5f, 0.2f).Ease(Ease::Linear))
      .Append(TypeIn(*txtReward, 0.2f))
      .Append(Tween::Fill(*imgReward, 1, lastSeconds).Ease(Ease::Linear));
}

}  // namespace vantor

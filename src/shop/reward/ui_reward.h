#pragma once

#include <vector>

#include "data/tables/iap_container.h"
#include "foundations/screens/ui_base_view.h"
#include "shop/reward/reward_controller.h"
#include "shop/reward/ui_reward_model.h"

namespace vantor {

class FadeGroup;
class Label;
class UIButton;
class UiHub;

/// The popup through which nearly everything is granted: `AddItem` for each line, then `Active`.
/// The lines are credited exactly once: when it has faded in, or sooner if it is taken off the
/// stack or the game is saved. Lines added after that are lost, so grant nothing while it is open.
class UIReward final : public UiPopup {
 public:
  static void Build(UiHub& hub);

  /// A milestone chest's showing has closed. The milestone moved on when it was credited.
  Signal<> waveRewardClosed;

  void AddItem(ResourcesType type, int amount, BallType ballType = kNoBall) {
    model.AddItem(type, amount, ballType);
  }
  /// Marks the next showing as a milestone chest's.
  void SetIsWaveReward(bool on) { isWaveReward = on; }
  RewardController& FlyIn() const { return *rewardController; }

  /// With no lines it shows nothing, and is credited and closed at once.
  void Active() override;
  void Push() override;
  void Pop() override;
  /// It is drawn over whatever else is pushed, so it keeps its input.
  void Peek() override {}
  void OnCreate() override;

 private:
  Routine Show();
  Routine Close();
  void Credit();

  /// Makes a hidden tile for each line, and fits the backdrop around them.
  std::vector<Ref<Node>> LayOutLines();

  UIRewardModel model;
  bool creditPending = false;
  bool isWaveReward = false;

  Ref<RewardController> rewardController;
  Ref<FadeGroup> group;
  Ref<Label> title;
  Ref<Node> board;
  Ref<Node> lines;
  Ref<UIButton> close;
  Ref<Label> closeHint;
};

/// Shows the lines in the reward popup, which credits them: `Grant({{ResourcesType::Gem, 20}})`.
void Grant(const IapData& lines);

}  // namespace vantor

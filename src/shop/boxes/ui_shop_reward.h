#pragma once

#include <optional>
#include <vector>

#include "foundations/screens/ui_base_view.h"
#include "shop/boxes/box_contents.h"

namespace vantor {

class FadeGroup;
class Image;
class Label;
class Rig;
class UIButton;
class UiHub;

/// The opening of a box that has been paid for. Its contents are drawn and credited exactly once:
/// when the lid flies off, or sooner if the screen is taken off the stack or the game is saved.
class UiShopReward final : public UiBaseView {
 public:
  static void Build(UiHub& hub);

  void Open(MonType type);
  /// From `Open` until the screen has faded away.
  bool IsOpening() const { return IsShown(); }
  /// Makes the next box give that ball, owned already or not.
  void RigNextOpening(BallType ball) { certainBall = ball; }

  void Push() override;
  void Pop() override;
  void OnCreate() override;

 private:
  void DrawContents();
  Routine Show();
  Routine BurstChest();
  Routine Flash();
  Routine DealCards();
  Routine FadeAway();

  /// Makes a hidden card for each item.
  std::vector<Ref<Node>> LayOutCards();

  MonType box = MonType::CommonBallBox;
  bool drawPending = false;
  std::optional<BallType> certainBall;
  std::vector<RewardMonoItem> rewardItems;

  Ref<FadeGroup> whole;
  Ref<Image> mask;
  Ref<Image> flash;
  Ref<Node> stage;
  Ref<Rig> chest;
  Ref<FadeGroup> rewards;
  Ref<Label> title;
  Ref<Node> cards;
  Ref<UIButton> close;
  Ref<Label> closeHint;
};

}  // namespace vantor

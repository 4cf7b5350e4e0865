#pragma once

#include <array>
#include "data/records/ball_data.h"
#include "engine/scene/node.h"

namespace vantor {

class BallTile;
class FadeGroup;
class Image;
class Label;
class UIButton;

/// The pause screen's row of the equipped balls, with how many of each the run holds. Holding one
/// down opens its info frame. Its own close button tucks the row away; over the pause screen that
/// button stays where it was put, past the tray's right edge.
class BallHubInfo final : public Component {
 public:
  /// `title` is the heading above the row, hidden while the balls move.
  static BallHubInfo& Build(Node& row, Node& title);

  /// The buttons slide in and out sideways.
  bool xHorizontal = true;

  /// Hides the row.
  void Poolling();
  /// Counts the balls afresh, and slides them in one after another. Not while they move.
  void Active();
  void UpdateInfo();
  void Show();
  /// Slides them out to the right, and hides the row once they have gone.
  void Hide();

  bool IsActive() const { return active; }
  bool OnAnim() const { return onAnim; }

 private:
  struct ButtonBallInfo {
    Ref<BallTile> tile;
    Ref<Label> txtball;
  };

  /// Brings the close button in while the row shows, and takes it out when not.
  void AnimateCloseButton();

  std::array<ButtonBallInfo, std::tuple_size_v<BallSet>> buttonBallInfos;
  /// Where each button rests.
  std::array<float, std::tuple_size_v<BallSet>> posDefault{};
  Ref<FadeGroup> cg;
  Ref<UIButton> btnClose;
  Ref<Node> title;
  bool active = false;
  bool onAnim = false;
};

/// Bare pictures of the equipped balls, in the order of their slots.
class UIPauseBallGroup final : public Component {
 public:
  std::array<Ref<Image>, std::tuple_size_v<BallSet>> listBallGroup;

  void UpdateBallUI();
};

}  // namespace vantor

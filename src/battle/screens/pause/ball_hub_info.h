#pragma once

#include <array>
#include "data/records/ball_data.h"
#include "engine/scene/node.h"

namespace vantor {

class BallTile;
class Image;
class Label;

/// The pause screen's row of the equipped balls, with how many of each the run holds. Holding one
/// down opens its info frame.
class BallHubInfo final : public Component {
 public:
  static BallHubInfo& Build(Node& row);

  /// Hides the row.
  void Poolling();
  /// Counts the balls afresh, and slides them in one after another.
  void Active();
  /// Slides them out to the right.
  void Hide();

 private:
  struct ButtonBallInfo {
    Ref<BallTile> tile;
    Ref<Label> txtball;
    float restX = 0;
  };

  std::array<ButtonBallInfo, std::tuple_size_v<BallSet>> buttonBallInfos;
};

/// Bare pictures of the equipped balls, in the order of their slots.
class UIPauseBallGroup final : public Component {
 public:
  std::array<Ref<Image>, std::tuple_size_v<BallSet>> listBallGroup;

  void UpdateBallUI();
};

}  // namespace vantor

#pragma once

#include "data/kinds/ball_type.h"
#include "engine/scene/node.h"

namespace vantor {

class BallTile;
class FadeGroup;
class Label;
class UIButton;

/// Names and describes the ball that a pick has given.
class PanelBallInfo final : public Component {
 public:
  static PanelBallInfo& Build(Node& parent);

  /// It unlocks once the text has been typed out.
  UIButton& CloseButton() const { return *btnClose; }
  Vec2 BallPosition() const;

  void Hide();
  /// Fades in, with the ball's place still empty.
  void SetInfo(BallType kind);
  void ActiveBall();

 private:
  Ref<FadeGroup> cg;
  Ref<BallTile> tile;
  Ref<Label> txtName;
  Ref<Label> txtDes;
  Ref<Label> txtTaptocontinue;
  Ref<UIButton> btnClose;
};

}  // namespace vantor

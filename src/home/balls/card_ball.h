#pragma once

#include <string>

#include "data/kinds/ball_type.h"
#include "engine/scene/signal.h"
#include "engine/tween/tween.h"
#include "foundations/kit/place.h"

namespace vantor {

class Image;
class Label;
class UpgradeBadge;

namespace kit {
class ProgressBar;
}

/// A ball of the collection, with its level and the pieces towards the next.
class CardBall final : public Component {
 public:
  static constexpr Vec2 kSize{190, 250};

  /// Its first child is its button, which gets the name.
  static CardBall& Build(kit::Parent parent, std::string name, Vec2 position = {0, 0});

  Signal<> tapped;

  BallType Type() const { return ballType; }
  void Tap() const { tapped.Emit(); }

  void UpdateUI(BallType type);
  /// Turns edge-on, and comes back as that kind.
  void FlipTo(BallType type);
  /// Starts or stops the wiggle of a card that may be replaced.
  void ActiveAnimCard(bool active);

 private:
  void Refresh();

  BallType ballType = BallType::B_1;
  Ref<Image> frame;
  Ref<Image> icon;
  Ref<Label> txtLevel;
  Ref<kit::ProgressBar> pieces;
  Ref<Node> lockMask;
  Ref<UpgradeBadge> badge;
  Tween flip;
  Tween wiggle;
};

}  // namespace vantor

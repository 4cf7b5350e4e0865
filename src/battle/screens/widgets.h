#pragma once

#include "data/kinds/ball_type.h"
#include "foundations/kit/kit.h"

namespace vantor {

/// A ball on the tile of its rarity.
class BallTile final : public Component {
 public:
  static BallTile& Build(kit::Parent parent, kit::Place place);

  void Show(BallType kind);
  /// Darkens it, for a kind that the run lacks.
  void SetShaded(bool shaded);

 private:
  Ref<Image> imgFrame;
  Ref<Image> imgBall;
};

/// Makes all of a screen one button, which neither swells nor clicks.
UIButton& TapAnywhere(kit::Parent parent, std::string name);
/// The line at the foot of such a screen that says so.
Label& TapToContinue(kit::Parent parent);
/// Slowly turning rays, to stand behind a prize.
Node& Rays(kit::Parent parent, kit::Place place, Colour colour = kit::kGold.WithAlpha(0.35f));

}  // namespace vantor

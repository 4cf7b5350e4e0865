#pragma once

#include "data/records/ball_data.h"

namespace vantor {

/// Draws the ball that a pick gives from the equipped set.
class PopupBallControl {
 public:
  /// The kind that a guarantee brings; the powerup that switches it on writes it.
  BallType ballGuarantee = BallType::B_0;

  /// While it is on, the next three draws give `ballGuarantee` if that kind is equipped.
  void SetActivePowerupGuarantee(bool active) { guaranteedDraws = active ? kGuaranteedDraws : 0; }
  BallType Draw(const BallSet& equipped);

 private:
  static constexpr int kGuaranteedDraws = 3;

  int guaranteedDraws = 0;
};

}  // namespace vantor

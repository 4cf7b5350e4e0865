/*
 * Picks a random equipped ball, unless a guarantee with draws left overrides it.
 */
#include "battle/screens/picks/ball_draw.h"

#include <algorithm>
#include "engine/math/random.h"

namespace vantor {

BallType PopupBallControl::Draw(const BallSet& equipped) {
  // Drawn even when a guarantee will replace it, so each draw takes one pick from the rules'
  // generator.
  const BallType drawn = Random::Rules().Pick(equipped);
  if (guaranteedDraws == 0) return drawn;
  // The count falls even if the guaranteed kind is not equipped.
  --guaranteedDraws;
  return std::ranges::find(equipped, ballGuarantee) != equipped.end() ? ballGuarantee : drawn;
}

}  // namespace vantor

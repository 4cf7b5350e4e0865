/*
 * Each check rolls Random::Rules() against the run's percentage; frozen, static and burn add the
 * ball's own bonus first, so 10 from the run and 5 of its own roll at 15.
 */
#include "board/balls/ball_model.h"

#include "board/run_rules.h"
#include "engine/math/random.h"
#include "foundations/events/event_dispatcher.h"

namespace vantor {

bool BallModel::CheckHeadShot() const {
  if (!Random::Rules().Chance(Powers().data.PercentHeadShoot)) return false;
  Bus().Dispatch(EventKey::ResetPercentHeadshot);
  return true;
}

bool BallModel::CheckDebuffFrozen() const {
  return Random::Rules().Chance(Powers().data.PercentDebuffFrozen + bd_Frozen);
}

bool BallModel::CheckDebuffStatic() const {
  return Random::Rules().Chance(Powers().data.PercentDebuffStatic + bd_Static);
}

bool BallModel::CheckDebuffPierce() const {
  return Random::Rules().Chance(Powers().data.PercentDebuffPierce);
}

bool BallModel::CheckDebuffBurn(BallType kind) const {
  // Testing the kind first spares other kinds the roll.
  return kind == BallType::B_1 && Random::Rules().Chance(Powers().data.PercentDebuffBurn + bd_Burn);
}

}  // namespace vantor

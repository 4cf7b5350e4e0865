#pragma once

#include <functional>
#include <vector>

#include "data/kinds/ball_type.h"
#include "data/kinds/powerup_type.h"

namespace vantor {

/// A class's own test of whether it suits the player. In a list, any one entry is enough.
using Availability = std::function<bool()>;

/// The collection has the kind at that level or higher.
Availability Owning(std::vector<BallType> kinds, int level);
/// The equipped set has.
Availability Equipping(std::vector<BallType> kinds, int level = 1);
Availability Holding(PowerupType type);
Availability NotHolding(PowerupType type);
/// No other guarantee of a ball pick is held.
Availability SoleGuarantee(PowerupType own);
/// A ball of the element is equipped, and the missiles have no other element.
Availability SoleMissileElement(PowerupType own, std::vector<BallType> kinds);

}  // namespace vantor

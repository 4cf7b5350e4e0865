#pragma once

#include <optional>

#include "data/kinds/ball_type.h"
#include "powerups/effects/vfx_container.h"
#include "powerups/kinds/powerup_class.h"

namespace vantor {

// The shapes of powerups that act once, when they are taken. An `effect` plays at the hero's feet.

using Change = std::function<void(const PowerupBase&)>;

/// Being held is all that it does: the rule that it stands for asks for its type.
PowerupShape Marker(std::optional<Vfx> effect = {});
/// Makes a change that no snapshot keeps, and so makes it again in a resumed run.
PowerupShape Grant(Change change, std::optional<Vfx> effect = {});
/// Turns a rule on. `then` brings what is already on the board into line with it.
PowerupShape Switch(bool PowerupSwitches::*rule, std::function<void()> then = {});
/// Adds to one of the run's percentages: so many points, or without any its own `percent`.
PowerupShape Raise(int PowerUpDataOnActive::*percentage, std::optional<int> points,
                   std::optional<Vfx> effect = {});
/// Makes the next ball picks offer that kind.
PowerupShape Guarantee(BallType kind);

// These add balls to the volley. A snapshot keeps the balls, so a resumed run adds none.

PowerupShape AddBall(BallType kind);
PowerupShape AddBasicBalls(int quantity);
/// Each is drawn afresh from the equipped set.
PowerupShape AddEquippedBalls(int quantity);
/// Adds its own `quantity`. It shows the `plain` effect for `fewest` to `most` balls, and the
/// `grand` one for any other number.
PowerupShape AddBalls(BallType kind, Vfx plain, Vfx grand, int fewest = 0, int most = 2);

}  // namespace vantor

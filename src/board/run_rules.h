#pragma once

#include "battle/level_manager.h"
#include "powerups/hero/player_view.h"
#include "powerups/powerup_hub.h"

namespace vantor {

/// The rules as the run's powerups have changed them.
inline PowerupModel& Powers() { return Level().powerupHub->Model(); }
/// The hero's HP and damage.
inline PlayerModel& HeroModel() { return Level().playerView->Model(); }

}  // namespace vantor

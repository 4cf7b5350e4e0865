/*
 * Reads the time from the current engine's platform clock, so an engine must be running first.
 */
#include "data/game_time.h"

#include "engine/engine.h"
#include "platform/platform.h"

namespace vantor::game_time {

Ticks Now() { return Engine::Current().GetPlatform().clock->Now(); }

Ticks NextMidnight() { return Engine::Current().GetPlatform().clock->NextMidnight(); }

}  // namespace vantor::game_time

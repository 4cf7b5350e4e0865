#pragma once

#include "engine/scene/signal.h"

namespace vantor {

/// A moment in the hero's or an enemy's animation that others wait for.
using AnimEvent = Signal<>;

}  // namespace vantor

#pragma once

#include <cstdint>

#include "platform/clock.h"

/// The running engine's clock, in the terms that deadlines and daily limits need.
namespace vantor::game_time {

Ticks Now();
Ticks NextMidnight();

constexpr std::int64_t CalendarDay(Ticks time) { return time / kTicksPerDay; }

/// Whole seconds since the deadline: negative while its countdown still runs.
inline std::int64_t SecondsPast(Ticks deadline) { return (Now() - deadline) / kTicksPerSecond; }

inline bool HasPassed(Ticks deadline) { return SecondsPast(deadline) >= 0; }

}  // namespace vantor::game_time

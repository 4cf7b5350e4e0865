#include "shop/time/countdown.h"

#include "data/game_time.h"

namespace vantor {
namespace {

std::int64_t ClockSecond() { return game_time::Now() / kTicksPerSecond; }

Routine EverySecond(std::function<void()> tick) {
  for (;;) {
    const std::int64_t second = ClockSecond();
    co_await Until([second] { return ClockSecond() != second; });
    tick();
  }
}

}  // namespace

void Countdown::Start(Component& owner, std::function<void()> tick) {
  Stop();
  // The first call comes after the handle is kept, so that it too can stop the beat.
  beat = RunRoutine(owner, EverySecond(tick));
  tick();
}

}  // namespace vantor

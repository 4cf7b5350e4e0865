#pragma once

#include <functional>

#include "engine/routine/routine.h"

namespace vantor {

/// The beat of a countdown: a call at once, and another whenever the wall clock's second changes.
/// It outlasts a kill or pause of all tweens, and may be stopped or restarted from its own call.
class Countdown {
 public:
  /// Replaces the beat that is running.
  void Start(Component& owner, std::function<void()> tick);
  void Stop() const { beat.Stop(); }

 private:
  RoutineHandle beat;
};

}  // namespace vantor

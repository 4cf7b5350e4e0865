#pragma once

#include <functional>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/signal.h"
#include "engine/time.h"
#include "engine/tween/tween.h"

namespace vantor {

/// A component with rules of its own, which unfold over time. What it starts is its own, and goes
/// when it is destroyed or its pool takes it back.
class Behaviour : public Component {
 public:
  /// Calls back after real seconds, whatever the time scale.
  Tween After(float seconds, std::function<void()> callback) {
    return Tween::After(*this, seconds, std::move(callback));
  }

  /// Runs a routine up to its first wait now, and on from there frame by frame. It also stops when
  /// the node is deactivated.
  RoutineHandle Run(Routine routine) { return RunRoutine(*this, std::move(routine)); }
  void StopRoutines() { StopRoutinesOf(*this); }
};

}  // namespace vantor

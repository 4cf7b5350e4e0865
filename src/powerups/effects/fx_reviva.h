#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

/// One row's share of the sweep after a paid revive: a blade that crosses the board from the left
/// and takes every unit in its way.
class FxReviva final : public Behaviour {
 public:
  FxReviva(Node& node, int row);

  void EventReviva();
  void Stop();

 private:
  Routine Sweep();
  Routine GlideTo(float x);

  Ref<Node> rect;
  int row;
};

}  // namespace vantor

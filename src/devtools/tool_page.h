#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

/// One page of the developer panel.
class ToolPage : public Behaviour {
 public:
  static constexpr float kWidthUnits = 900;

  /// It has come into view.
  virtual void Refresh() {}
};

}  // namespace vantor

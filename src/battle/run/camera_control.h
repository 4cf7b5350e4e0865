#pragma once

#include "engine/scene/component.h"

namespace vantor {

/// Rocks the battle's camera when the hero is hit.
class CameraControl final : public Component {
 public:
  void Shake();
  /// Stops it, centred and level.
  void Settle();
};

CameraControl& BuildCamera(Node& parent);

}  // namespace vantor

#pragma once

#include <vector>

#include "engine/math/colour.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace vantor {

class Line;

/// What the developer's `drawRay` switch shows of one straight flight: the way in blue, the rest of
/// it to the surface in red, the surface's normal in green and the rebound in grey.
class DebugRays final : public Component {
 public:
  /// Draws a flight that turns at `turn`, if the switch is on. The rebound ends on `mask`.
  void Show(Vec2 from, Vec2 turn, Vec2 normal, LayerMask mask);
  void Hide();

  void OnDisable() override { Hide(); }

 private:
  void Draw(Vec2 from, Vec2 to, Colour colour);

  /// Made when first needed, so that a player's balls carry none.
  std::vector<Ref<Line>> lines;
  std::size_t linesInUse = 0;
};

}  // namespace vantor

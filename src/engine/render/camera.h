#pragma once

#include "engine/math/colour.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace vantor {

/// The eye on the world. Moving or turning its node shakes the world and leaves the canvases still.
/// A scene without one is seen from the origin.
class Camera final : public Component {
 public:
  static constexpr float kHalfHeightUnits = kScreenInWorld.max.y;
  static constexpr Colour kDefaultBackground = Colour::Hex(0x241a3a);

  /// The one enabled last, or none.
  static Camera* Main();

  Colour Background() const { return background; }
  void SetBackground(Colour colour) { background = colour; }

  void OnEnable() override;

 private:
  Colour background = kDefaultBackground;
};

}  // namespace vantor

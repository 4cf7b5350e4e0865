#pragma once

#include "engine/scene/component.h"

namespace vantor {

class Image;
class Sprite;

/// Dresses the battlefield for the current zone. Its node is the plane behind the board.
class BackgroundController final : public Component {
 public:
  /// Also gives the board its two cell colours.
  void UpdateUI();

 private:
  friend BackgroundController& BuildBackground(Node& parent);

  Ref<Sprite> spBackground;
  Ref<Sprite> spSquare;
  /// What shows at the screen's edges while the camera rocks.
  Ref<Image> imgTop;
  Ref<Image> imgDown;
};

BackgroundController& BuildBackground(Node& parent);

}  // namespace vantor

#pragma once

#include "engine/scene/component.h"

namespace vantor {

class Canvas;
class Image;
class Sprite;

/// Dresses the battlefield for the current zone. Its node is the plane behind the board.
class BackgroundController final : public Component {
 public:
  /// Also gives the board its two cell colours.
  void UpdateUI();
  /// The canvas behind the battlefield, which the screens' hub shows and hides.
  Canvas& CanvasBackground() const { return *canvasBackground; }

 private:
  friend BackgroundController& BuildBackground(Node& parent);

  Ref<Sprite> spBackground;
  Ref<Sprite> spSquare;
  Ref<Canvas> canvasBackground;
  /// What shows at the screen's edges while the camera rocks.
  Ref<Image> imgTop;
  Ref<Image> imgDown;
};

BackgroundController& BuildBackground(Node& parent);

}  // namespace vantor

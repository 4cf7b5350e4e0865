#pragma once

#include "engine/scene/component.h"

namespace vantor {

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
  Ref<Sprite> imgTop;
  Ref<Sprite> imgDown;
};

BackgroundController& BuildBackground(Node& parent);

}  // namespace vantor

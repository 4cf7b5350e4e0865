#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace vantor {

class Particles;

/// A light with a trail that runs from point to point, round and round.
class LineMove final : public Component {
 public:
  /// One that follows the edge of the node's rectangle.
  static LineMove& Around(Node& node);

  /// In world units a second.
  float speed = 20;

  /// The first zone goes without, so that nothing distracts from the tutorial.
  void StartMove();
  void KillMove();

 private:
  void MoveTo(std::size_t id);

  Ref<Particles> tfEffect;
  /// In the node's own space.
  std::vector<Vec2> tfMove;
  Tween move;
};

}  // namespace vantor

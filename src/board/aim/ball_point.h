#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

class Sprite;

/// The pulsing marker at the end of the aim line.
class BallPoint final : public Behaviour {
 public:
  BallPoint(Node& spinner, Sprite& ring);

  /// Shows it at a point of the world, or hides it.
  void SetPoint(Vec2 target, bool active);

 private:
  void StartPulse();

  Ref<Node> tfRotation;
  Ref<Sprite> spRotationRed;
};

/// A hidden marker, for the hero's aim line.
BallPoint& BuildBallPoint(Node& parent);

}  // namespace vantor

#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

class Image;

/// A cone of light on the board that shows where to aim: red, and green while the aim is in it.
class LightTutorial final : public Behaviour {
 public:
  /// Both points are in the world.
  static LightTutorial& Build(Node& parent, Vec2 origin, Vec2 target);

  /// Whether an aim with that heading lies in the cone.
  bool Covers(float heading) const;
  void ChangerColor(bool green);
  /// Turns it towards a point of the world.
  void RotateToTarget(Vec2 target);
  /// The same, starting afresh: shown, and red.
  void SetAngle(Vec2 target);
  void Active(bool status);
  bool OnActive() const;

 private:
  Ref<Image> sp;
  bool isGreen = false;
};

}  // namespace vantor

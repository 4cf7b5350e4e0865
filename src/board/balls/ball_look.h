#pragma once

#include "data/kinds/ball_type.h"
#include "engine/scene/behaviour.h"

namespace vantor {

class Light;
class Particles;
class Sprite;
class Trail;

/// All that is seen of a ball: its picture, its glow and its trail, and how it takes a knock.
class BallLook final : public Behaviour {
 public:
  /// Adds the parts to a ball's node. A mini ball keeps a small picture of its own.
  BallLook(Node& ball, bool mini);

  /// Dresses it as that kind.
  void Show(BallType kind);
  /// Points a drill along its way; round balls roll on.
  void FlyTowards(Vec2 point);
  /// It has met a surface.
  void Bump() {
    squash = 1;
    PassOverUntil(0);
  }

  void Animate() override;

 private:
  // What every frame reads comes first, beside what the frame's hooks read of any component.
  BallType shown = BallType::B_0;
  bool mini;
  /// Runs from 1 down to 0 after a bump.
  float squash = 0;
  Ref<Sprite> sprite;
  Ref<Light> glow;
  Ref<Trail> trail;
  /// Flames, snow or sparks, for the kinds of an element.
  Ref<Particles> motes;
};

}  // namespace vantor

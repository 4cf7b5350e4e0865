#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

class BallPoint;
class Sprite;
class LineFx;

/// What the player sees while aiming: an arrow from the hero, a dotted line to the first thing in
/// the way, a short stretch of the bounce, and a marker at the end. Points are in the world.
class AimLine final : public Behaviour {
 public:
  /// It stands on the hero, and the input turns it: its up is the aim. Switching it off hides the
  /// whole aim.
  Node& TfArrow() const { return GetNode(); }

  /// Draws the line from the hero to `target`, `distance` away, and turns the hero to face it. A
  /// distance of 0 clears the line.
  void SetLine(float distance, Vec2 target);
  /// The same, stopping a little short of the target.
  void SortLine(float distance, Vec2 target);
  /// Bends the line at `point`, and draws it on a little way towards `nextPoint`.
  void SetLineReflect(Vec2 point, Vec2 nextPoint);
  void ActiveLineReflect(bool on);

  /// The side of the hero that the aim is on: -1 or 1.
  Signal<float> faced;

 private:
  friend AimLine& BuildAimLine(Node& hero);

  void Draw(Vec2 end, float arrowLength);

  Ref<Sprite> spArrow;
  Ref<Node> arrowHead;
  Ref<LineFx> line;
  Ref<LineFx> lineReflect;
  Ref<BallPoint> ballPoint;
};

/// Hidden at first.
AimLine& BuildAimLine(Node& hero);

}  // namespace vantor

#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

class Image;

/// The pointing hand. Its node is the tip of its finger.
class HandTutorial final : public Behaviour {
 public:
  /// It starts hidden.
  static HandTutorial& Build(Node& parent);

  /// Points at a spot of the world from below or, with `up`, from above.
  void SetPostion(Vec2 position, bool up);
  /// Points at a spot beside that one, turned by so many degrees.
  void SetPostion(Vec2 position, Vec2 offset, float angle);
  /// Shows it beckoning, or hides it.
  void SetActive(bool status);
  /// Shows it pressing, dragging from one side to the other and letting go, over and over. Each
  /// press leaves a ring that spreads where the finger went down.
  void ShowDrag(Vec2 from, Vec2 to);

 private:
  void PlayTapEffect();
  void StopTapEffect();

  Ref<Node> glove;
  /// Beside the hand rather than on it, so that it stays where the press was.
  Ref<Image> tapEffect;
  Tween anim;
};

}  // namespace vantor

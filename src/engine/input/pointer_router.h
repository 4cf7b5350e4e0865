#pragma once

#include "engine/input/touch_target.h"
#include "engine/scene/ref.h"

namespace vantor {

/// Turns what the finger does into the presses, clicks and drags of widgets. Points are world
/// units.
class PointerRouter {
 public:
  void Press(Vec2 at);
  /// Once in every frame for which the finger stays down, moved or not.
  void Hold(Vec2 at, float seconds);
  void Release(Vec2 at);
  void Wheel(Vec2 at, float notches);
  void Key(const InputEvent& event);

 private:
  void BeginDrag(Vec2 travel);
  void ReleasePressed();

  Pointer pointer;
  Vec2 pressPosition;
  /// The node under the press, for as long as a drag may still begin from it.
  Ref<Node> dragOrigin;
  Ref<Node> pressed;
  Ref<Node> focused;
  Ref<TouchTarget> dragged;
};

}  // namespace vantor

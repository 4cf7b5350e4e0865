#pragma once

#include <fmt/ranges.h>

#include "engine/core/core_fixture.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/ui/button.h"

namespace vantor {

/// A canvas and a finger. Points are canvas units from the centre of the screen, y up.
class TouchFixture : public CoreFixture {
 protected:
  using Kind = InputEvent::Kind;

  static Node& Box(Node& parent, std::string name, Vec2 size, Vec2 at = {0, 0}) {
    Node& box = parent.AddChild(std::move(name));
    box.SetSize(size);
    box.SetAnchoredPosition(at);
    return box;
  }

  /// A button that notes its name when it is clicked.
  Node& AddButton(Node& parent, std::string name, Vec2 size = {200, 200}, Vec2 at = {0, 0}) {
    Node& box = Box(parent, name, size, at);
    box.Add<Button>().clicked.Connect(owner, Note(name));
    return box;
  }

  static void Queue(Kind kind, Vec2 at = {0, 0}, float wheel = 0, std::string text = {}) {
    const Vec2 pixel = WorldToScreen(at * kUnitsPerPixel);
    Input::Current().Queue({kind, pixel.x, pixel.y, wheel, std::move(text)});
  }

  /// Returns what the tap added to the diary.
  std::string Tap(Vec2 at = {0, 0}) {
    Queue(Kind::Press, at);
    Queue(Kind::Release, at);
    Step(2);
    return Notes();
  }

  void Drag(Vec2 from, Vec2 to, int restingFrames = 0) {
    constexpr int kFrames = 4;
    Queue(Kind::Press, from);
    Step();
    for (float frame = 1; frame <= kFrames; ++frame) {
      Queue(Kind::Move, glm::mix(from, to, frame / kFrames));
      Step();
    }
    Step(restingFrames);
    Queue(Kind::Release, to);
    Step();
  }

  Canvas& canvas = node.Add<Canvas>();
};

}  // namespace vantor

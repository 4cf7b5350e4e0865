#pragma once

#include <deque>

#include "engine/input/pointer_router.h"
#include "engine/math/geometry.h"
#include "platform/input_event.h"

namespace vantor {

/// `Moved` means held and moved in this frame. A touch shows each phase for a frame at least,
/// however quickly its events came.
enum class TouchPhase { None, Began, Stationary, Moved, Ended };

/// The player's one finger and the back key, as they stand in this frame.
class Input {
 public:
  /// The running engine's.
  static Input& Current();

  /// Takes an event from the window or a script, for the coming frames.
  void Queue(InputEvent event) { queue.push_back(std::move(event)); }
  /// The pointer phase of a frame: takes in what is queued and tells the widgets.
  void Dispatch();

  TouchPhase Phase() const { return phase; }
  bool IsDown() const { return phase != TouchPhase::None && phase != TouchPhase::Ended; }
  /// Where the finger is, or last was, in the world.
  Vec2 Position() const { return position; }
  /// Whether something that takes touches lies under it.
  bool IsOverInterface() const;
  bool WasBackPressed() const { return backPressed; }

 private:
  /// Returns false when the event has to wait for the next frame.
  bool Take(const InputEvent& event);
  bool TakeTouch(const InputEvent& event);

  std::deque<InputEvent> queue;
  PointerRouter router;
  TouchPhase phase = TouchPhase::None;
  Vec2 position{0, 0};
  bool backPressed = false;
};

}  // namespace vantor

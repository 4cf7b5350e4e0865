/*
 * Turns queued events into one touch phase per frame and passes them on to the router. Events are
 * taken in order until one has to wait, and that one holds back all those behind it.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/engine.h"
#include "engine/input/hit_test.h"
#include "engine/render/screen.h"
#include "engine/time.h"

namespace vantor {

Input& Input::Current() { return Engine::Service<Input>(); }

void Input::Dispatch() {
  // A touch that began in the last frame is now held, and one that ended is now gone.
  phase = IsDown() ? TouchPhase::Stationary : TouchPhase::None;
  backPressed = false;
  while (!queue.empty() && Take(queue.front())) queue.pop_front();
  if (phase == TouchPhase::Stationary || phase == TouchPhase::Moved) {
    router.Hold(position, Time::RealDelta());
  }
}

bool Input::IsOverInterface() const { return HitTest(position).node != nullptr; }

bool Input::Take(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::Press:
    case Kind::Move:
    case Kind::Release:
      return TakeTouch(event);
    case Kind::Wheel:
      if (!IsDown()) router.Wheel(ScreenToWorld({event.x, event.y}), event.wheel);
      return true;
    case Kind::Back:
      // A second back press waits for the next frame, since the flag can show only one.
      return !std::exchange(backPressed, true);
    case Kind::Text:
    case Kind::Erase:
    case Kind::Enter:
      router.Key(event);
      return true;
  }
  return true;
}

bool Input::TakeTouch(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  // A press, a move and a release queued together take three frames: `Began`, then `Moved`, then
  // `Ended`.
  if (phase == TouchPhase::Began || phase == TouchPhase::Ended) return false;
  const Vec2 at = ScreenToWorld({event.x, event.y});

  if (phase == TouchPhase::None) {
    if (event.kind != Kind::Press) return true;
    position = at;
    phase = TouchPhase::Began;
    router.Press(at);
  } else if (event.kind != Kind::Release) {
    // A second press during a touch is treated as a move.
    if (at != position) phase = TouchPhase::Moved;
    position = at;
  } else {
    if (phase == TouchPhase::Moved) return false;
    position = at;
    phase = TouchPhase::Ended;
    router.Release(at);
  }
  return true;
}

}  // namespace vantor

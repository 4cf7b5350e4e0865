#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "platform/graphics/display.h"
#include "platform/input_event.h"

union SDL_Event;

namespace vantor {

/// The game's place on the desktop: a logical screen letterboxed in a resizable window.
class Window {
 public:
  /// What the window has to report.
  struct Listener {
    std::function<void(InputEvent)> onInput;
    std::function<void(bool focused)> onFocus;
    std::function<void(bool minimised)> onMinimise;
    /// The close button, SIGTERM or SIGINT.
    std::function<void()> onClose;
  };

  /// Opens at a size that fits the desktop. Throws a one-line reason if it cannot.
  Window(const char* title, int screenWidth, int screenHeight);

  /// Reports what has happened since the last call; while minimised, it waits a while for that.
  void Poll(const Listener& listener);
  bool IsMinimised() const { return minimised; }
  /// Real pixels to one of the logical screen.
  float Density() const;
  void Show(DrawList& list);
  /// Sleeps out the rest of the shortest frame, and gives the seconds since the last call.
  float NextFrame();

 private:
  void Handle(const SDL_Event& event, const Listener& listener);
  void HandleWindow(int change, const Listener& listener);
  void SetMinimised(bool now, const Listener& listener);
  std::optional<InputEvent> Translate(const SDL_Event& event) const;
  InputEvent PointerAt(InputEvent::Kind kind, int x, int y) const;

  Display display;
  int screenWidth;
  int screenHeight;
  bool minimised = false;
  std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
};

}  // namespace vantor

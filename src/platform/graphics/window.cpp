/*
 * Runs a desktop window that shows a logical screen of fixed size and turns SDL's events into
 * calls on a Listener. Poll empties the event queue: closing and window changes go to their own
 * callbacks, and the rest becomes an InputEvent or is dropped. Show and PointerAt both centre the
 * logical screen at the largest scale that fits, one to draw and one to read the pointer, so a
 * change to one must be matched in the other. NextFrame paces the loop and measures the time
 * between frames.
 */
#include "platform/graphics/window.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "platform/graphics/sdl_handle.h"

namespace vantor {
namespace {

using Kind = InputEvent::Kind;

// Whole nanoseconds, 6,944,444 of them, so at most about 144 frames a second.
constexpr std::chrono::nanoseconds kShortestFrame{1'000'000'000 / 144};
constexpr int kMinimisedWaitMilliseconds = 250;
/// Leaves room for the title bar.
constexpr double kShareOfDesktop = 0.9;
constexpr int kLargestShrink = 6;

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& key) {
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      // A held key goes back once, while Backspace below keeps erasing as it repeats.
      if (key.repeat) return std::nullopt;
      return InputEvent{.kind = Kind::Back};
    case SDLK_BACKSPACE:
      return InputEvent{.kind = Kind::Erase};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return InputEvent{.kind = Kind::Enter};
    case SDLK_v:
      if (!(key.keysym.mod & KMOD_CTRL)) return std::nullopt;
      // The clipboard's text belongs to the caller. The handle lives to the end of this statement,
      // long enough for the event to copy the text before it is freed.
      return InputEvent{.kind = Kind::Text,
                        .text = SdlHandle<char, SDL_free>(SDL_GetClipboardText()).get()};
    default:
      return std::nullopt;
  }
}

}  // namespace

// The display opens hidden at half the screen's size, which stays if the desktop's bounds are
// unknown. The window is shown last, so its resizing and centring are not seen.
Window::Window(const char* title, int screenWidth, int screenHeight)
    : display(Display::Kind::Desktop, screenWidth / 2, screenHeight / 2),
      screenWidth(screenWidth),
      screenHeight(screenHeight) {
  SDL_Window* window = display.NativeWindow();
  SDL_SetWindowTitle(window, title);
  SDL_SetWindowMinimumSize(window, screenWidth / kLargestShrink, screenHeight / kLargestShrink);
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    // The 1.0 keeps the window from opening larger than the logical screen. On a usable desktop of
    // 1920 by 1040, a screen of 1080 by 1920 gets a scale of 0.4875, limited by height, and a
    // window of 526 by 936.
    const double scale = std::min({1.0, kShareOfDesktop * desktop.w / screenWidth,
                                   kShareOfDesktop * desktop.h / screenHeight});
    SDL_SetWindowSize(window, static_cast<int>(screenWidth * scale),
                      static_cast<int>(screenHeight * scale));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  // Lets the click that gives the window focus count as a press as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_ShowWindow(window);
}

void Window::Poll(const Listener& listener) {
  // With no event to fill, SDL leaves the one that ended the wait in the queue, and the loop below
  // handles it.
  if (minimised) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, listener);
}

void Window::Handle(const SDL_Event& event, const Listener& listener) {
  if (event.type == SDL_QUIT) {
    listener.onClose();
  } else if (event.type == SDL_WINDOWEVENT) {
    HandleWindow(event.window.event, listener);
  } else if (auto input = Translate(event)) {
    listener.onInput(std::move(*input));
  }
}

void Window::HandleWindow(int change, const Listener& listener) {
  switch (change) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      listener.onFocus(change == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      SetMinimised(true, listener);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      SetMinimised(false, listener);
      break;
  }
}

void Window::SetMinimised(bool now, const Listener& listener) {
  // Reports changes alone: a window that is restored and then shown calls the listener once, and
  // the first showing does not call it.
  if (std::exchange(minimised, now) != now) listener.onMinimise(now);
}

// SDL reports the first finger on a touch screen as the left button too.
std::optional<InputEvent> Window::Translate(const SDL_Event& event) const {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return PointerAt(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                       event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      return PointerAt(Kind::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: {
      InputEvent wheel = PointerAt(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
      // The precise value keeps the fractions of a notch that smooth wheels and touchpads send.
      wheel.wheel = event.wheel.preciseY;
      return wheel;
    }
    case SDL_KEYDOWN:
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Kind::Text, .text = event.text.text};
    default:
      return std::nullopt;
  }
}

// Undoes the letterbox about the centre. In a window of 540 by 1200 points, a screen of 1080 by
// 1920 has a scale of max(2, 1.6) = 2, so (270, 120) becomes (540, 0), the middle of the top edge.
// A pointer over the bars gives places outside the screen: y = 0 becomes -240.
InputEvent Window::PointerAt(Kind kind, int x, int y) const {
  // The pointer moves in the desktop's points, which on a dense display are not pixels.
  int width = 0, height = 0;
  SDL_GetWindowSize(display.NativeWindow(), &width, &height);
  const double scale = std::max(static_cast<double>(screenWidth) / width,
                                static_cast<double>(screenHeight) / height);
  return {.kind = kind,
          .x = static_cast<float>((x - width / 2.0) * scale + screenWidth / 2.0),
          .y = static_cast<float>((y - height / 2.0) * scale + screenHeight / 2.0)};
}

float Window::Density() const {
  return static_cast<float>(display.Letterbox(screenWidth, screenHeight).height) /
         static_cast<float>(screenHeight);
}

// The letterbox is worked out anew for each frame, so a resized window needs no handling of its
// own.
void Window::Show(DrawList& list) {
  display.Draw(list, display.Letterbox(screenWidth, screenHeight));
  display.Present();
}

float Window::NextFrame() {
  // Returns at once if the frame already took longer than the shortest.
  std::this_thread::sleep_until(lastFrame + kShortestFrame);
  const auto now = std::chrono::steady_clock::now();
  // The exchange hands back the old time while storing the new one. The first call measures from
  // the window's construction.
  return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

}  // namespace vantor

/*
 * Drives the engine from the window's frames: each round takes the elapsed time, delivers window
 * events, steps the engine, then draws and shows the result. Closing the window only requests a
 * quit, so the round finishes before the loop ends and `Quit` runs once.
 */
#include "engine/window_loop.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "platform/graphics/window.h"

namespace vantor {
namespace {

/// After a stall the game slows down rather than leap.
constexpr float kLongestStepSeconds = 1.f / 20;

}  // namespace

void RunInWindow(Engine& engine, Window& window) {
  const Window::Listener listener{
      .onInput = [](InputEvent event) { Input::Current().Queue(std::move(event)); },
      .onFocus = [&engine](bool focused) { engine.SetFocused(focused); },
      .onMinimise = [&engine](bool minimised) { engine.SetPaused(minimised); },
      .onClose = [&engine] { engine.RequestQuit(); }};
  while (!engine.IsQuitRequested()) {
    const float seconds = window.NextFrame();
    window.Poll(listener);
    // Polling has to come before this, since a minimised window leaves the loop only through the
    // events that it still receives.
    if (window.IsMinimised()) continue;
    // A stall of 0.2 seconds advances the game by just 0.05.
    engine.Step(std::min(seconds, kLongestStepSeconds));
    window.Show(Renderer::Current().Draw(window.Density(), Finish::Prompt));
  }
  engine.Quit();
}

}  // namespace vantor

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/math/geometry.h"
#include "engine/render/screenshot.h"
#include "platform/clock.h"
#include "platform/input_event.h"
#include "platform/log.h"
#include "support/temporary_directory.h"

namespace vantor {

/// Something that was asked of the game and that a player could not have done or seen.
class PlayFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  int fps = 60;
  Ticks date = ManualClock().Now();
  /// The seed, and any parts to use in place of the game's own. The clock is always the driver's.
  Platform platform;
  /// With no data directory, a fresh temporary one is used.
  GameOptions game;
  /// A compact save for the server to hold at the first start.
  std::optional<std::string> save;
  /// Marks all six tutorials complete at every start.
  bool noTutorial = false;
  /// The platform turns every sign-in down, so that the sign-in screen waits for a choice.
  bool noSignIn = false;
  /// Runs each frame's step; a bench wraps it to draw and to time the whole frame.
  std::function<void(const std::function<void()>& step)> frame;
};

/// Plays the real game with no window, by touch alone, on a clock that moves with its frames.
/// Points are pixels from the top left. What cannot be done throws a `PlayFailure`.
class Driver {
 public:
  static constexpr float kPatienceSeconds = 30;
  /// A battle that neither waits for the player nor moves on for this long has hung.
  static constexpr float kStandstillSeconds = 120;

  Driver() = default;
  Driver(const Driver&) = delete;

  // The life of the app.

  /// Starts the game with the present `options`; it then stands at its first frame.
  void Boot();
  bool IsRunning() const { return game != nullptr; }
  /// Quits as a player would, with the hooks that save.
  void Quit();
  /// Quits and starts again on the same data.
  void Restart();
  /// Drops the game with no hook run, and starts again on the same data.
  void Kill() { Boot(); }

  // Time and the outside world.

  void Step();
  void Wait(float seconds);
  /// Steps until the condition holds; false if it still does not after that many game seconds.
  bool WaitFor(const std::function<bool()>& condition, float seconds = kPatienceSeconds);
  /// Steps until a visible label contains the text.
  void Until(std::string_view text, float seconds = kPatienceSeconds);
  /// Steps until the loading screen has handed over to the game.
  void UntilLoaded();
  /// Moves the calendar, forwards or back, with no frame passing.
  void ShiftClock(Ticks span) { clock->Advance(span); }
  /// Lasts across restarts.
  void SetNetwork(bool reachable);

  // The finger and the keys.

  /// Presses the topmost widget with that label or object name that a finger can reach.
  void Tap(std::string_view widget) { Hold(widget, 0); }
  void Tap(Vec2 point) { Hold(point, 0); }
  /// `whileHeld`, if any, runs at the end of the hold, before the finger lets go.
  void Hold(std::string_view widget, float seconds, const std::function<void()>& whileHeld = {});
  void Hold(Vec2 point, float seconds, const std::function<void()>& whileHeld = {});
  /// Lets go while still moving, so that a list is flung.
  void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
  /// Drags the list that holds that label or object until it is in view.
  void Scroll(std::string_view target);
  void Back();
  void Type(std::string_view text);
  /// The parts of a gesture, each at least a frame long.
  void Press(Vec2 point);
  void MoveTo(Vec2 point, float seconds);
  void Release();

  // What the player sees.

  /// Whether a visible label contains the text; tags are stripped.
  bool Sees(std::string_view text) const;
  bool CanTap(std::string_view widget) const;
  /// The visible labels and the names that can be tapped, a line for each list.
  std::string Describe() const;
  /// The player's state, as a compact save.
  std::string State() const;
  /// The same, under the fields' own names, indented.
  std::string ReadableState() const;
  /// Unlocks a kind of ball, such as "B_7", as the developer's tool does.
  void UnlockBall(std::string_view kind);
  /// Writes a picture of the screen, by the game's own renderer.
  void Shot(const std::filesystem::path& file, ShotSize size = ShotSize::Full);

  // The game's log.

  /// From now on, errors that contain the text are expected.
  void Allow(std::string text);
  bool HasErrors() const { return !errors.empty(); }
  /// The unexpected errors since the last call.
  std::vector<std::string> TakeErrors();

  /// Throws a `PlayFailure` with the reason and what is on screen.
  [[noreturn]] void Fail(std::string_view reason) const;

  /// Read at every start.
  DriverOptions options;

 private:
  void RequireRunning() const;
  void RefuseSignIn();
  void Send(InputEvent event);
  void OnLog(LogLevel level, std::string_view line);
  int FramesIn(float seconds) const;
  /// Fails once a battle has stood still for too long, whatever the script is doing.
  void WatchForStandstill();

  /// The powerup pick runs out of choices in honest play.
  std::vector<std::string> allowed{"Not Enought Powerup To Select"};
  std::vector<std::string> errors;
  LogCapture capture{[this](LogLevel level, std::string_view line) { OnLog(level, line); }};
  std::optional<TemporaryDirectory> scratch;
  std::shared_ptr<ManualClock> clock;
  std::unique_ptr<Game> game;
  std::uint64_t starts = 0;
  bool networkReachable = true;
  Vec2 finger{0, 0};
  std::optional<std::pair<int, int>> lastProgress;
  float stillSeconds = 0;
};

}  // namespace vantor

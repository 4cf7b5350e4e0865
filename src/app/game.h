#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace vantor {

class DataDirectory;
class Engine;

struct GameOptions {
  /// Where the saves are. Empty means the user's data directory.
  std::filesystem::path dataDirectory;
  /// A `vantor-server` to keep the saves. Empty runs the save service inside the game.
  std::string serverUrl;
  /// The authorities to trust for that server, in place of the system's.
  std::filesystem::path caFile;
  /// How long a frame may wait for that server: nothing in a window, and about a frame when the
  /// game is stepped faster than real time.
  std::chrono::milliseconds serverWait{0};
  bool developer = false;
};

/// The whole game, booted and standing at its loading screen. Whoever owns it steps its engine: a
/// window in real time, or a script as fast as it can.
///
/// Destroying it saves nothing, as in a crash; `Engine::Quit` first makes it a proper quit.
class Game {
 public:
  /// The clock, store, network and device that `platform` lacks are made as `options` say; those
  /// it has are used as they are. Throws a one-line reason when the game cannot start.
  Game(Platform platform, const GameOptions& options);
  ~Game();

  Engine& GetEngine() { return *engine; }

  static std::string Version();

 private:
  std::unique_ptr<DataDirectory> directory;
  std::unique_ptr<Engine> engine;
};

}  // namespace vantor

/*
 * Starts the game in a window from the command line. The flags are parsed straight into a
 * GameOptions, which Play takes by value to open the window, build the game and run it until the
 * loop returns. Failures travel up as exceptions, and Run turns them into an exit status: 0 for
 * success, 1 for a failed start or run, 2 for bad usage.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <exception>
#include <random>

#include "app/game.h"
#include "engine/render/screen.h"
#include "engine/window_loop.h"
#include "platform/asset_directory.h"
#include "platform/audio_device.h"
#include "platform/data_directory.h"
#include "platform/graphics/window.h"
#include "platform/memory.h"

namespace vantor {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

void Play(GameOptions options) {
  // Settled here so that the trial below and the game itself use the same folder.
  if (options.dataDirectory.empty()) options.dataDirectory = DataDirectory::DefaultPath();
  // Tried and let go at once, so that a folder which is no good is refused before a window opens.
  DataDirectory{options.dataDirectory};
  Platform platform{.assetDirectory = FindAssetDirectory(), .seed = std::random_device()()};
  Window window("Vantor", static_cast<int>(kScreenPixels.x), static_cast<int>(kScreenPixels.y));
  platform.audio = OpenAudioDevice();
  // Declared after the window, so it is destroyed before it.
  Game game(std::move(platform), options);
  RunInWindow(game.GetEngine(), window);
}

int Fail(int status, const std::exception& reason) {
  fmt::print(stderr, "vantor: {}\n", reason.what());
  return status;
}

int Run(int argc, char** argv) {
  GameOptions options{.developer = VANTOR_DEVELOPER};
  CLI::App flags("A turn-based ball-shooting game. The mouse is your finger; Escape goes back.",
                 "vantor");
  // The options below are bound by reference, so `options` has to outlive the parse.
  flags.set_version_flag("--version", "vantor " + Game::Version());
  flags.add_option("--data-dir", options.dataDirectory, "Where saves live (default: your own)")
      ->type_name("DIR");
  flags.add_option("--server", options.serverUrl, "A vantor-server to keep the saves")
      ->type_name("URL");
  flags.add_option("--ca-file", options.caFile, "The authorities to trust for that server")
      ->type_name("FILE");
  // The handlers run from the narrowest type to the widest. CLI::Success, thrown for --help and
  // --version, is itself a ParseError and would count as bad usage if it were caught second.
  try {
    flags.parse(argc, argv);
    Play(options);
    return 0;
  } catch (const CLI::Success& answered) {
    return flags.exit(answered);
  } catch (const CLI::ParseError& fault) {
    return Fail(kBadUsage, fault);
  } catch (const std::exception& fault) {
    return Fail(kFailed, fault);
  }
}

}  // namespace
}  // namespace vantor

int main(int argc, char** argv) {
  vantor::StartInLargePages(argv);
  return vantor::Run(argc, argv);
}

/*
 * Boots the game on top of a platform that the caller may have filled only in part. The
 * constructor settles the data directory, supplies the services still missing, hands the platform
 * to a new engine, and loads the first scene. From there the caller steps the engine.
 */
#include "app/game.h"

#include "app/scenes.h"
#include "data/build_info.h"
#include "data/data_constants.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "foundations/loading/loading_scene.h"
#include "platform/clock.h"
#include "platform/data_directory.h"
#include "platform/device.h"
#include "platform/https_network.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "server/in_process_network.h"

namespace vantor {
namespace {

std::shared_ptr<Network> OpenNetwork(const GameOptions& options, const DataDirectory& directory) {
  if (options.serverUrl.empty()) return std::make_shared<InProcessNetwork>(directory.SavesFile());
  return std::make_shared<HttpsNetwork>(HttpsOptions{
      .url = options.serverUrl, .caFile = options.caFile, .pollWait = options.serverWait});
}

// Only null services are filled in, so a caller's own clock or store survives. The directory is
// read here and not kept.
void Complete(Platform& platform, const GameOptions& options, const DataDirectory& directory) {
  if (!platform.clock) platform.clock = std::make_shared<SystemClock>();
  if (!platform.store) platform.store = std::make_shared<KeyValueStore>(directory.StoreFile());
  if (!platform.network) platform.network = OpenNetwork(options, directory);
  if (!platform.device) {
    platform.device = std::make_shared<DesktopDevice>(directory.DeviceIdentifier());
  }
}

}  // namespace

Game::Game(Platform platform, const GameOptions& options)
    : directory(std::make_unique<DataDirectory>(
          options.dataDirectory.empty() ? DataDirectory::DefaultPath() : options.dataDirectory)) {
  if (!directory->IsWritable()) {
    Log::Error("Cannot save in {}: {}. This game's progress lasts until it closes.",
               directory->Path().string(), directory->WhyUnwritable());
  }
  // Has to come before the engine, which takes the platform by move.
  Complete(platform, options, *directory);
  engine = std::make_unique<Engine>(std::move(platform));
  // Set before the loading scene is built, because GameManager copies the developer flag from it
  // when it wakes.
  BuildInfo::Current() = {Version(), options.developer};
  DataConstants::LoadAll();
  // Load picks a scene by its number, so both scenes are defined first.
  DefineScenes(engine->GetScene());
  engine->GetScene().Load(static_cast<int>(SceneDefine::Loading));
}

// Defined here, where Engine is a complete type; the header only declares it, and unique_ptr needs
// the whole type to delete it.
Game::~Game() = default;

std::string Game::Version() { return VANTOR_VERSION; }

}  // namespace vantor

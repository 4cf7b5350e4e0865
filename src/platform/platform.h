#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace vantor {

class AudioDevice;
class Clock;
class Device;
class KeyValueStore;
class Network;

/// Everything that the game knows of the world outside it. Two runs given the same parts and the
/// same input play out exactly alike.
struct Platform {
  std::filesystem::path assetDirectory;
  std::uint64_t seed = 1;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<KeyValueStore> store;
  std::shared_ptr<Network> network;
  std::shared_ptr<Device> device;
  /// None makes a silent game.
  std::shared_ptr<AudioDevice> audio;
};

}  // namespace vantor

/*
 * Asks the `PoolManager` to stock idle copies of listed templates, on creation or on start as the
 * mode selects. With `None`, nothing is stocked until someone calls `RegisterPools`.
 */
#pragma once

#include <vector>

#include "foundations/pools/pool_manager.h"

namespace vantor {

enum class StartupPoolMode { None, Awake, Start };

/// Fills the general pool ahead of play, when its scene wakes or starts.
class PoolRegister : public Component {
 public:
  struct Entry {
    Template prefab;
    // A level to reach, not a number to add: with 3 copies already idle, a size of 5 makes 2 more.
    int size = 0;
  };

  PoolRegister(StartupPoolMode startupPoolMode, std::vector<Entry> pools)
      : startupPoolMode(startupPoolMode), pools(std::move(pools)) {}

  void OnCreate() override {
    if (startupPoolMode == StartupPoolMode::Awake) RegisterPools();
  }
  void Start() override {
    if (startupPoolMode == StartupPoolMode::Start) RegisterPools();
  }

  void RegisterPools() const { RegisterPools(pools); }
  static void RegisterPools(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
      PoolManager::Instance()->RegisterPool(entry.prefab, entry.size);
    }
  }
  // Reaches whole templates, so their handed-out copies are destroyed too, whoever spawned them.
  void UnRegisterPools(bool destroyOnFinished = true) {
    for (const Entry& entry : pools) PoolManager::Instance()->UnRegisterPool(entry.prefab);
    if (destroyOnFinished) GetNode().Destroy();
  }

 private:
  StartupPoolMode startupPoolMode;
  std::vector<Entry> pools;
};

}  // namespace vantor

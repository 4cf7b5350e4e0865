#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/random.h"

namespace vantor {

struct Platform;
class Scene;

/// One running game: its scene, its time, its randomness and its services. Only one exists at a
/// time, and nothing outlives it, so a process can quit the game and start it again.
class Engine {
 public:
  explicit Engine(Platform platform);
  /// Destroys the scene with its disable and destroy hooks, but runs no quit hook.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current() { return *current; }
  static bool IsRunning() { return current != nullptr; }

  /// The running engine's one `T`, made on first use. Services outlive every node.
  template <class T>
  static T& Service() {
    static const std::size_t slot = ReserveSlot();
    const auto& slots = current->slots;
    if (slot < slots.size() && slots[slot]) return *static_cast<T*>(slots[slot]);
    return *static_cast<T*>(current->Install(slot, std::make_shared<T>()));
  }

  const Platform& GetPlatform() const { return *platform; }
  Scene& GetScene() { return *scene; }

  /// One whole frame, short of drawing it.
  void Step(float seconds);

  /// What the window or a script reports of the app; each reaches every component's hook.
  void SetFocused(bool focused);
  void SetPaused(bool paused);
  void Quit();
  bool IsQuitting() const { return quitting; }

  /// The game's own wish to end; whoever steps the engine then calls `Quit`.
  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }

 private:
  friend class Random;
  friend struct Time;

  static std::size_t ReserveSlot();
  void* Install(std::size_t slot, std::shared_ptr<void> service);

  static inline Engine* current = nullptr;

  std::unique_ptr<Platform> platform;
  std::unique_ptr<Scene> scene;
  std::vector<void*> slots;
  std::vector<std::shared_ptr<void>> services;
  Random rulesRandom;
  Random looksRandom;

  std::int64_t frame = 0;
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float timeScale = 1;
  bool quitting = false;
  bool quitRequested = false;
};

}  // namespace vantor

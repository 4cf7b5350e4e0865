#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/workers.h"
#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "platform/asset_directory.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vantor {

/// Keeps every worker off new work while it lives, as if all were busy elsewhere, so that what is
/// handed to them waits and what a frame needs it makes itself.
class HeldWorkers {
 public:
  HeldWorkers() { Workers::Current().Hold(true); }
  HeldWorkers(const HeldWorkers&) = delete;
  HeldWorkers& operator=(const HeldWorkers&) = delete;
  ~HeldWorkers() { Release(); }
  void Release() { Workers::Current().Hold(false); }
};

/// Whether it comes to hold within a minute, as long as a busy machine, or one under the
/// sanitizers, may take for what the workers do.
inline bool Eventually(const std::function<bool()>& holds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!holds() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return holds();
}

/// A bare engine with the game's pictures.
class RenderFixture : public testing::Test {
 protected:
  static constexpr const char* kSquare = "ui/kit/square";
  static constexpr const char* kCircle = "ui/kit/circle";

  /// A child that shows a white square.
  static Sprite& AddSquare(Node& parent, std::string name, int order = 0, float side = 1) {
    return parent.AddChild(std::move(name)).Add<Sprite>(kSquare, Vec2{side}, order);
  }

  std::vector<std::string> logged;
  LogCapture log{[this](LogLevel, std::string_view line) { logged.emplace_back(line); }};
  Engine engine{{.assetDirectory = FindAssetDirectory()}};
  Node& stage = engine.GetScene().Stage();
  Renderer& renderer = Renderer::Current();
};

}  // namespace vantor

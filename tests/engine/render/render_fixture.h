#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "platform/asset_directory.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vantor {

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

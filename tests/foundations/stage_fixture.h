#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "platform/asset_directory.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vantor {

/// A running engine with the game's assets and an empty scene. A log line that the test has not
/// taken fails it.
class StageFixture : public testing::Test {
 protected:
  using Lines = std::vector<std::string>;
  static constexpr float kFrameSeconds = 1.f / 60;

  void TearDown() override { EXPECT_EQ(logged, Lines{}); }

  Node& Stage() { return engine.GetScene().Stage(); }
  /// Builds on a sleeping node, as a scene does, and then wakes it.
  Node& Build(std::function<void(Node&)> build) {
    return Template{"Built", std::move(build)}.Instantiate();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrameSeconds);
  }
  void Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

  /// Each of these takes one frame.
  void Press(const Component& widget) {
    Send(InputEvent::Kind::Press, widget.GetNode().Position());
  }
  void Release() { Send(InputEvent::Kind::Release, Input::Current().Position()); }
  void Back() { Send(InputEvent::Kind::Back, {}); }
  void Tap(const Component& widget) {
    Press(widget);
    Release();
  }

  Lines TakeLog() { return std::exchange(logged, {}); }

 private:
  static Platform WithAssets() {
    Platform platform;
    platform.assetDirectory = FindAssetDirectory();
    platform.clock = std::make_shared<ManualClock>();
    return platform;
  }

  void Send(InputEvent::Kind kind, Vec2 world) {
    InputEvent event;
    event.kind = kind;
    event.x = WorldToScreen(world).x;
    event.y = WorldToScreen(world).y;
    Input::Current().Queue(event);
    Frames(1);
  }

  Lines logged;
  LogCapture capture{[this](LogLevel, std::string_view line) { logged.emplace_back(line); }};

 protected:
  Engine engine{WithAssets()};
};

}  // namespace vantor

#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vantor {

/// A bare engine with one node, and a diary for tests of what happens in which order.
class CoreFixture : public testing::Test {
 protected:
  static constexpr float kFrameSeconds = 0.05f;

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrameSeconds);
  }
  std::function<void()> Note(std::string entry) {
    return [this, entry] { diary.push_back(entry); };
  }
  /// What has been noted since the last call, joined by spaces.
  std::string Notes() { return fmt::format("{}", fmt::join(std::exchange(diary, {}), " ")); }

  std::vector<std::string> diary;
  LogCapture log{[this](LogLevel, std::string_view line) { diary.emplace_back(line); }};
  Engine engine{Platform{}};
  Node& node = engine.GetScene().Create("node");
  Behaviour& owner = node.Add<Behaviour>();
};

}  // namespace vantor

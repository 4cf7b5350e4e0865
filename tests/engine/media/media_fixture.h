/*
 * Builds an engine over a temporary asset directory, with an optional speaker, and steps it by a
 * fixed frame time so that tests control its clock.
 */
#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "platform/platform.h"
#include "support/temporary_directory.h"

namespace vantor {

/// An engine whose assets are only those that the test writes.
class MediaFixture : public testing::Test {
 protected:
  explicit MediaFixture(std::shared_ptr<AudioDevice> speaker = nullptr)
      : engine(PlatformWith(std::move(speaker))) {}

  void WriteAsset(const std::string& name, std::string_view text) {
    const std::filesystem::path file = assets.Path() / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  // Rounds to whole frames: 0.95 s at 60 fps is 57 steps.
  void Wait(float seconds, float fps = 60) {
    for (long frames = std::lround(seconds * fps); frames > 0; --frames) engine.Step(1 / fps);
  }

  // Must stay declared before the engine, whose construction reads this path; it is also destroyed
  // after it.
  TemporaryDirectory assets;
  Engine engine;
  Node& node = engine.GetScene().Create("node");

 private:
  Platform PlatformWith(std::shared_ptr<AudioDevice> speaker) const {
    Platform platform;
    platform.assetDirectory = assets.Path();
    platform.audio = std::move(speaker);
    return platform;
  }
};

}  // namespace vantor

#include "engine/render/screenshot.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "platform/graphics/display.h"

namespace vantor {
namespace {

constexpr int kWidth = static_cast<int>(kScreenPixels.x);
constexpr int kHeight = static_cast<int>(kScreenPixels.y);

/// Opened for the first picture, and kept for the next with the textures that it holds.
struct Studio {
  Display display{Display::Kind::Offscreen, kWidth, kHeight};
};

}  // namespace

Bitmap TakeScreenshot(ShotSize size) {
  const int divisor = size == ShotSize::Half ? 2 : 1;
  const PixelBox area{0, 0, kWidth / divisor, kHeight / divisor};
  Display& display = Engine::Service<Studio>().display;
  display.Draw(Renderer::Current().Draw(1.f / static_cast<float>(divisor)), area);
  return display.Read(area);
}

void SaveScreenshot(const std::filesystem::path& file, ShotSize size) {
  TakeScreenshot(size).SavePng(file);
}

}  // namespace vantor

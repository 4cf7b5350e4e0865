#include "engine/render/renderer.h"

#include "engine/engine.h"
#include "engine/guarded.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace vantor {
namespace {

/// Dragging a window's corner passes through every density; few of them deserve new rasters.
constexpr float kDensitySteps = 16;
/// How many drawables ahead of the one being drawn are fetched from memory.
constexpr std::size_t kReadAhead = 3;

Rect OnScreen(const Rect& world) {
  return {kWorldToScreen.Point({world.min.x, world.max.y}),
          kWorldToScreen.Point({world.max.x, world.min.y})};
}

}  // namespace

Renderer& Renderer::Current() { return Engine::Service<Renderer>(); }

void Renderer::Walk(const std::vector<ShownDrawable>& shownOnes, const Affine& throughCamera) {
  Painter painter(batcher, atlas);
  Painter::State& state = painter.state;
  for (std::size_t i = 0; i < shownOnes.size(); ++i) {
    const ShownDrawable& shown = shownOnes[i];
    // A drawable lies wherever it was made; it is fetched from memory while others are drawn.
    if (i + kReadAhead < shownOnes.size()) __builtin_prefetch(shownOnes[i + kReadAhead].drawable);
    state.clip = OnScreen(shown.clip);
    if (state.clip.min.x >= state.clip.max.x || state.clip.min.y >= state.clip.max.y) continue;
    state.worldToScreen = shown.onCanvas ? kWorldToScreen : throughCamera;
    state.toScreen = state.worldToScreen * shown.toWorld;
    state.alpha = shown.alpha;
    state.cutCount = 0;
    Guarded([&] { shown.drawable->Draw(painter); });
  }
}

DrawList& Renderer::Draw(float density, Finish finish) {
  const Camera* camera = Camera::Main();
  list.width = static_cast<int>(kScreenPixels.x);
  list.height = static_cast<int>(kScreenPixels.y);
  list.background = Premultiplied(camera ? camera->Background() : Camera::kDefaultBackground);
  list.vertices.clear();
  list.batches.clear();
  atlas.BeginFrame(std::ceil(density * kDensitySteps) / kDensitySteps, finish);

  const Affine throughCamera =
      camera ? kWorldToScreen * camera->GetNode().ToWorld().Inverse() : kWorldToScreen;
  const std::vector<ShownDrawable>& shownOnes = order.Collect();
  Walk(shownOnes, throughCamera);
  if (atlas.AwaitGathered()) {
    list.vertices.clear();
    list.batches.clear();
    Walk(shownOnes, throughCamera);
  }
  return list;
}

}  // namespace vantor

#include "engine/render/renderer.h"

#include "engine/engine.h"
#include "engine/guarded.h"
#include "engine/render/camera.h"
#include "engine/render/picture_source.h"
#include "engine/scene/node.h"
#include "engine/text/text_painter.h"

namespace vantor {
namespace {

/// Dragging a window's corner passes through every density; few of them deserve new rasters.
constexpr float kDensitySteps = 16;
/// How many entries of the draw order ahead of the one being drawn are fetched from memory: the
/// vertices written meanwhile push the order itself out. Then how many ahead their drawables are,
/// and, once those have come in, the rectangles of their nodes.
constexpr std::size_t kOrderAhead = 8;
constexpr std::size_t kDrawableAhead = 4;
constexpr std::size_t kRectAhead = 2;
/// How much of a drawable is fetched: a label reads well into its fields.
constexpr std::size_t kDrawableBytes = 256;
constexpr std::size_t kCacheLine = 64;

Rect OnScreen(const Rect& world) {
  return {kWorldToScreen.Point({world.min.x, world.max.y}),
          kWorldToScreen.Point({world.max.x, world.min.y})};
}

}  // namespace

Renderer& Renderer::Current() { return Engine::Service<Renderer>(); }

void Renderer::Walk(const DrawnInOrder& shownOnes, const Affine& throughCamera) {
  Painter painter(batcher, atlas);
  Painter::State& state = painter.state;
  // Neighbours nearly always share a showing, so what it makes of the screen is worked out once
  // for each run of them. A drawing may narrow the clip, so each is handed a fresh copy.
  std::uint32_t lastShowing = ~std::uint32_t{0};
  Rect clip;
  bool hidden = false;
  const Affine* worldToScreen = &throughCamera;
  float alpha = 1;
  for (std::size_t i = 0; i < shownOnes.size(); ++i) {
    const ShownDrawable& shown = shownOnes[i];
    // A drawable lies wherever it was made; it is fetched from memory while others are drawn.
    if (i + kOrderAhead < shownOnes.size()) __builtin_prefetch(&shownOnes[i + kOrderAhead]);
    if (i + kDrawableAhead < shownOnes.size()) {
      const auto* ahead = reinterpret_cast<const char*>(shownOnes[i + kDrawableAhead].drawable);
      for (std::size_t line = 0; line < kDrawableBytes; line += kCacheLine) {
        __builtin_prefetch(ahead + line);
      }
    }
    // A drawable that measured its node's rectangle as it stands need not look at it again.
    if (i + kRectAhead < shownOnes.size() && !shownOnes[i + kRectAhead].rectSeen)
      shownOnes[i + kRectAhead].drawable->GetNode().PrefetchRect();
    if (shown.showing != lastShowing) {
      lastShowing = shown.showing;
      const Showing& showing = order.ShowingOf(shown);
      clip = OnScreen(showing.clip);
      hidden = clip.min.x >= clip.max.x || clip.min.y >= clip.max.y;
      worldToScreen = showing.onCanvas ? &kWorldToScreen : &throughCamera;
      alpha = showing.alpha;
    }
    if (hidden) continue;
    state.clip = clip;
    state.worldToScreen = *worldToScreen;
    state.toScreen = state.worldToScreen * shown.toWorld;
    state.alpha = alpha;
    state.rectSeen = shown.rectSeen;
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
  PictureSource::LetGoUnclaimed(atlas);
  SheetShelf::Current().LetGoUnused();
  atlas.BeginFrame(std::ceil(density * kDensitySteps) / kDensitySteps, finish);

  const Affine throughCamera =
      camera ? kWorldToScreen * camera->GetNode().ToWorld().Inverse() : kWorldToScreen;
  const DrawnInOrder shownOnes = order.Collect();
  Walk(shownOnes, throughCamera);
  if (atlas.AwaitGathered()) {
    list.vertices.clear();
    list.batches.clear();
    Walk(shownOnes, throughCamera);
  }
  return list;
}

}  // namespace vantor

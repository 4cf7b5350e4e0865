#include "engine/render/warm_up.h"

#include <algorithm>
#include <vector>

#include "engine/assets/workers.h"
#include "engine/guarded.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace vantor {
namespace {

/// Between looks at the clock; a drawable takes microseconds, but letters are printed per walk.
constexpr std::size_t kDrawablesPerWalk = 8;

void Gather(const Node& node, std::deque<Ref<Drawable>>& queue) {
  for (const auto& component : node.Components()) {
    if (component->IsLive() && component->GetDrawRole() == DrawRole::Drawable) {
      queue.emplace_back(static_cast<Drawable*>(component.get()));
    }
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (const Node& child = node.Child(i); child.IsActive()) Gather(child, queue);
  }
}

}  // namespace

void WarmUp::Add(const Node& tree) { Gather(tree, queue); }

void WarmUp::Add(Picture picture, Vec2 pixels) { pictures.push_back({picture, pixels}); }

bool WarmUp::Step(std::chrono::microseconds budget) {
  const auto end = std::chrono::steady_clock::now() + budget;
  std::vector<Drawable*> walk;
  while (!queue.empty() && std::chrono::steady_clock::now() < end) {
    walk.clear();
    for (; !queue.empty() && walk.size() < kDrawablesPerWalk; queue.pop_front()) {
      // One that has gone, or has been turned off since, is not needed.
      if (Drawable* drawable = queue.front().Get(); drawable && drawable->IsLive()) {
        walk.push_back(drawable);
      }
    }
    Renderer::Current().Rehearse(walk, made);
  }
  for (; queue.empty() && !pictures.empty() && std::chrono::steady_clock::now() < end;
       pictures.pop_front()) {
    Renderer::Current().Rehearse(pictures.front().picture, pictures.front().pixels, made);
  }
  std::erase_if(made, [](const ErrandWatch& watch) { return watch.IsOver(); });
  return !IsDone();
}

bool WarmUp::IsMade() const {
  // A game that is never drawn makes nothing ahead, and must not wait on the machine's speed.
  return !Renderer::Current().IsInUse() ||
         (IsDone() && std::ranges::all_of(made, &ErrandWatch::IsOver));
}

// A screen that shows for the first time would otherwise make all of its pictures and letters in
// that one frame. Its pictures go to the workers, to be ready by then; its letters, which are
// quick, are printed side by side at once. A game that is never drawn, as when a script plays it,
// has nothing to make ahead.
void Renderer::Rehearse(std::span<Drawable* const> drawables, std::vector<ErrandWatch>& made) {
  if (drawables.empty() || !atlas.IsInUse()) return;
  DrawList unseen;
  Batcher rehearsal(unseen);
  Painter painter(rehearsal, atlas);
  const auto walk = [&] {
    for (Drawable* drawable : drawables) {
      painter.state = {.worldToScreen = kWorldToScreen,
                       .toScreen = kWorldToScreen * drawable->GetNode().ToWorld(),
                       .clip = {{0, 0}, kScreenPixels}};
      Guarded([&] { drawable->Draw(painter); });
    }
  };
  atlas.BeginWarming(made);
  walk();
  // Letters wait for their prints and are kept in a second walk, as in a frame.
  if (atlas.AwaitGathered()) walk();
  atlas.EndWarming();
}

void Renderer::Rehearse(Picture picture, Vec2 pixels, std::vector<ErrandWatch>& made) {
  if (!picture || !atlas.IsInUse()) return;
  DrawList unseen;
  Batcher rehearsal(unseen);
  Painter painter(rehearsal, atlas);
  // Across the middle of the screen, so that nothing of it is clipped.
  painter.state = {.worldToScreen = kWorldToScreen,
                   .toScreen = Affine::Of(kScreenPixels / 2.f, 0, pixels),
                   .clip = {{0, 0}, kScreenPixels}};
  atlas.BeginWarming(made);
  Guarded([&] { painter.Draw(picture, {{-0.5f, -0.5f}, {0.5f, 0.5f}}, {.colour = kWhite}); });
  atlas.EndWarming();
}

}  // namespace vantor

/*
 * Times frames of a synthetic scene with no game in it: sprites that drift under endless tweens
 * and labels whose text changes in every frame. The benchmark makes its own engine, fills that
 * engine's scene once, and then steps and draws one frame per iteration, so the set-up stays
 * outside the timing.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "platform/asset_directory.h"
#include "platform/platform.h"

namespace vantor {
namespace {

constexpr float kFrameSeconds = 1.f / 144;
constexpr int kSpritesPerLabel = 20;
constexpr int kOrders = 8;
constexpr std::array kPictures{"ui/kit/circle", "ui/kit/sparkle", "ui/kit/ring", "ui/kit/red_dot"};

/// Gives its label a new number in every frame.
class Counter : public Behaviour {
 public:
  explicit Counter(Label& label) : label(label) {}
  // Counting wraps after 9999 to 0, so a label never has to lay out more than four digits.
  void Update() override { label->SetText(std::to_string(++count % 10000)); }

 private:
  Ref<Label> label;
  int count = 0;
};

Vec2 AnywhereOnScreen() {
  return kScreenInWorld.At({Random::Looks().Range(0.f, 1.f), Random::Looks().Range(0.f, 1.f)});
}

void Populate(Scene& scene, int sprites) {
  for (int i = 0; i < sprites; ++i) {
    Node& node = scene.Create("Sprite");
    // Four pictures divide eight orders evenly, so each order holds a single picture: sprites 5
    // and 13 both have order 5 and picture 1.
    node.Add<Sprite>(kPictures[static_cast<std::size_t>(i) % kPictures.size()], Vec2{0.4f},
                     i % kOrders);
    node.SetPosition(AnywhereOnScreen());
    Tween::Move(node, AnywhereOnScreen(), 2).Loops(Tween::kForever);
  }
  // Whole division: 2000 sprites bring 100 labels, and fewer than 20 bring none.
  for (int i = 0; i < sprites / kSpritesPerLabel; ++i) {
    Node& node = scene.Create("Label");
    node.SetPosition(AnywhereOnScreen());
    node.Add<Counter>(node.Add<Label>().InWorld(kOrders));
  }
}

/// One frame stepped and batched: that many sprites, each moved by a tween, and a twentieth as many
/// changing labels.
void MovingScene(benchmark::State& state) {
  Engine engine({.assetDirectory = FindAssetDirectory()});
  Populate(engine.GetScene(), static_cast<int>(state.range()));
  Renderer& renderer = Renderer::Current();
  for (auto _ : state) {
    engine.Step(kFrameSeconds);
    benchmark::DoNotOptimize(renderer.Draw());
  }
  // Counts the batches of one more draw, made after the timed loop has ended.
  state.counters["batches"] = static_cast<double>(renderer.Draw().batches.size());
}

BENCHMARK(MovingScene)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor

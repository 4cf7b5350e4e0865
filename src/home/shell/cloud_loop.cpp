/*
 * Drifts banks of faint clouds leftwards in an endless loop. Each bank works out its place from
 * its step number and progress rather than adding to its position, so rounding errors do not pile
 * up in it.
 */
#include "home/shell/cloud_loop.h"

#include <array>

#include "engine/time.h"
#include "foundations/kit/kit.h"

namespace vantor {
namespace {

constexpr int kBanks = 4;
constexpr float kStepUnits = 1070;
constexpr float kStepSeconds = 5;
constexpr float kQueueEndX = 3215;
constexpr float kCloudAlpha = 0.16f;

constexpr std::array kClouds = {"home/cloud_tall", "home/cloud_long", "home/cloud_small"};
constexpr std::array<std::array<Vec2, kClouds.size()>, kBanks> kCloudPlaces = {{
    {{{-300, 560}, {290, -60}, {-200, -420}}},
    {{{240, 300}, {-260, -220}, {-120, 680}}},
    {{{-220, -120}, {200, 620}, {300, -500}}},
    {{{280, -300}, {-240, 380}, {60, 60}}},
}};

}  // namespace

void CloudLoop::BuildSky(Node& screen) {
  for (int id = 0; id < kBanks; ++id) {
    Node& bank = kit::Group(screen, "Clouds", kit::Sized(0));
    bank.Add<CloudLoop>(id);
    for (std::size_t i = 0; i < kClouds.size(); ++i) {
      const Vec2 at = kCloudPlaces[id][i];
      kit::Icon(bank, kClouds[i], kit::Centre(at.x, at.y, 440, 180)).SetAlpha(kCloudAlpha);
    }
  }
}

void CloudLoop::Update() {
  stepProgress += Time::Delta() / kStepSeconds;
  if (stepProgress >= 1) {
    stepProgress -= 1;
    // After step 0 the count starts again at 3, which moves the bank from 3215 - 4 x 1070 = -1065
    // back to 3215. A whole loop takes 4 x 5 = 20 seconds.
    if (--id < 0) id = kBanks - 1;
  }
  const float stepsTaken = static_cast<float>(kBanks - 1 - id) + stepProgress;
  GetNode().SetAnchoredPosition({kQueueEndX - stepsTaken * kStepUnits, 0});
}

}  // namespace vantor

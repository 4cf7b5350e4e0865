#include "battle/run/camera_control.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace vantor {
namespace {

constexpr float kShakeDegrees = 2;
constexpr float kShakeSeconds = 0.3f;
/// Swings a second.
constexpr float kVibrato = 10;
/// How far, in degrees, each swing's heading may stray from straight back.
constexpr float kRandomnessDegrees = 15;
/// The shake ends wherever its last swing has got to, and then levels out.
constexpr float kSettleSeconds = 0.1f;

constexpr int kSwings = static_cast<int>(kVibrato * kShakeSeconds);

/// The turning points of a shake that keeps its strength to the end, starting level.
std::array<float, kSwings + 1> TurningPoints() {
  std::array<float, kSwings + 1> points{};
  float side = Random::Looks().Chance(50) ? 1.f : -1.f;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float stray = Random::Looks().Range(-kRandomnessDegrees, kRandomnessDegrees);
    points[i] = side * kShakeDegrees * std::cos(stray * std::numbers::pi_v<float> / 180);
    side = -side;
  }
  return points;
}

float Between(const std::array<float, kSwings + 1>& points, float t) {
  const float along = std::clamp(t, 0.f, 1.f) * kSwings;
  const auto from = std::min(static_cast<std::size_t>(along), points.size() - 2);
  return std::lerp(points[from], points[from + 1], along - static_cast<float>(from));
}

}  // namespace

CameraControl& BuildCamera(Node& parent) {
  Node& node = parent.AddChild("Camera");
  node.Add<Camera>();
  return node.Add<CameraControl>();
}

void CameraControl::Shake() {
  Settle();
  Node& node = GetNode();
  const auto rock = [&node, points = TurningPoints()](float t) {
    node.SetLocalRotation(Between(points, t));
  };
  Tween::Sequence(node)
      .Append(Tween::Value(node, 0, 1, kShakeSeconds, rock).Ease(Ease::Linear))
      .Append(Tween::Rotate(node, 0, kSettleSeconds).Ease(Ease::Linear));
}

void CameraControl::Settle() {
  Tween::KillOf(GetNode());
  GetNode().SetLocalRotation(0);
}

}  // namespace vantor

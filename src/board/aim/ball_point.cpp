/*
 * Shows a marker at the aim's end whose ticks spin while a ring closes in on it. BuildBallPoint
 * makes the nodes hidden; SetPoint then shows, moves or hides the marker, and starts the two
 * endless tweens when none is running.
 */
#include "board/aim/ball_point.h"

#include "board/geometry.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace vantor {
namespace {

constexpr float kTwoTurnsSeconds = 5;
constexpr float kPulseSeconds = 2;
constexpr Colour kRingColour = Colour::Hex(0xff6459);

}  // namespace

BallPoint::BallPoint(Node& spinner, Sprite& ring) : tfRotation(spinner), spRotationRed(ring) {}

void BallPoint::SetPoint(Vec2 target, bool active) {
  GetNode().SetActive(active);
  // Killing the tweens here means the next showing starts both from the beginning.
  if (!active) return Tween::KillOf(*this);
  GetNode().SetPosition(target);
  // A call that only moves the marker leaves running tweens alone; restarting them each time would
  // hold the pulse at its start.
  if (!Tween::IsTweening(*this)) StartPulse();
}

void BallPoint::StartPulse() {
  const auto spin = [this](float degrees) { tfRotation->SetLocalRotation(degrees); };
  const auto closeIn = [this](float size) {
    spRotationRed->GetNode().SetScale(size);
    // The ring is clear at size 1, solid at 0.5 and clear again at 0, so the jump back to full
    // size is not seen.
    spRotationRed->SetTint(kRingColour.WithAlpha(1 - std::abs(2 * size - 1)));
  };
  // Sets the starting look at once, in place of the size and tint left from the last showing.
  closeIn(1);
  // Two whole turns end at the angle they began with, so the loop has no visible seam.
  Tween::Value(*this, 0, -720, kTwoTurnsSeconds, spin).Ease(Ease::Linear).Loops(Tween::kForever);
  Tween::Value(*this, 1, 0, kPulseSeconds, closeIn).Ease(Ease::Linear).Loops(Tween::kForever);
}

BallPoint& BuildBallPoint(Node& parent) {
  Node& node = parent.AddChild("BallPoint");
  node.SetActive(false);
  auto& ring = node.AddChild("Ring").Add<Sprite>("ui/kit/ring", Vec2{1.4f, 1.4f}, BoardOrder::kAim);
  Node& spinner = node.AddChild("Spinner");
  spinner.Add<Sprite>("board/aim_end", Vec2{0.7f, 0.7f}, BoardOrder::kAim);
  for (float heading : {0.f, 90.f, 180.f, 270.f}) {
    Node& tick = spinner.AddChild("Tick");
    tick.SetLocalPosition(DirectionOf(heading) * 0.36f);
    tick.Add<Sprite>("board/aim_dot", Vec2{0.13f, 0.13f}, BoardOrder::kAim);
  }
  return node.Add<BallPoint>(spinner, ring);
}

}  // namespace vantor

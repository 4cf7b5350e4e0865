/*
 * Moves the ball reel by placing all its tiles from a single number, the steps it has moved on.
 * `Spin` arranges the set with the target in the centre, then chains one tween per step, each
 * ending in a `Tick` that plays the sound and flicks the pointer. Every turn is a whole number of
 * places round, so the centre tile ends where it began. `stopped` is emitted when the last step is
 * done.
 */
#include "battle/screens/picks/ball_group.h"

#include <algorithm>
#include <cmath>
#include "battle/screens/widgets.h"
#include "engine/math/random.h"
#include "engine/render/screen.h"
#include "foundations/sound/sound_hub.h"

namespace vantor {
namespace {

constexpr float kPitch = 220;
/// Of each turn, in world units a second.
constexpr std::array kTurnSpeeds = {40.f, 30.f, 20.f, 10.f};
constexpr float kSideScale = 0.9f;
constexpr float kCentreScale = 1.1f;
constexpr float kPointerFlickDegrees = 60;
constexpr float kPointerFlickSeconds = 0.15f;

}  // namespace

BallGroup& BallGroup::Build(Node& parent) {
  Node& node = kit::Panel(parent, kit::Centre(0, 0, 960, 350)).GetNode();
  auto& reel = node.Add<BallGroup>();
  const Image& well = kit::Panel(node, kit::Fill(30, 34, 30, 42), kit::kWell);
  Node& window = kit::Group(well, "Window", kit::Fill(8));
  window.Add<ClipMask>();
  kit::Glow(window, kit::Sized(460), kit::kGold.WithAlpha(0.7f));
  for (Ref<BallTile>& tile : reel.listBall) tile = BallTile::Build(window, kit::Sized(190));
  // The pointer hangs from the panel, outside the window, so the mask does not cut it.
  reel.tfDirection = kit::Group(node, "Pointer", kit::Top(0, 30, 0));
  kit::Icon(reel.tfDirection, "battle/wheel_pointer", kit::Centre(0, -30, 100, 125));
  return reel;
}

void BallGroup::Show(BallSet set) {
  // A spin still running would go on moving the tiles laid out here.
  Stop();
  for (int i = 0; i < kIcons; ++i) listBall.at(i)->Show(set.at(i));
  Place(0);
}

void BallGroup::Spin(BallSet set, BallType target) {
  // The result is already fixed by `target`, so the shuffle is only for show and leaves the rules'
  // generator alone.
  Random::Looks().Shuffle(set);
  if (const auto found = std::ranges::find(set, target); found != set.end()) {
    std::swap(*found, set[kCentre]);
  }
  Show(set);

  const Tween run = Tween::Sequence(*this).OnComplete([this] { stopped.Emit(); });
  const auto place = [this](float steps) { Place(steps); };
  for (const float speed : kTurnSpeeds) {
    for (float step = 0; step < kIcons; ++step) {
      // A step's time is its distance in world units over the speed, so the last turn, at 10,
      // takes four times as long as the first, at 40.
      run.Append(Tween::Value(*this, step, step + 1, kPitch * kUnitsPerPixel / speed, place)
                     .Ease(Ease::Linear))
          .AppendCallback([this] { Tick(); });
    }
  }
}

void BallGroup::Stop() {
  Tween::KillOf(*this);
  Tween::KillOf(*tfDirection);
  // Killing the tween may leave the pointer at any angle, so it is set upright.
  tfDirection->SetLocalRotation(0);
}

Node& BallGroup::Centre() const { return listBall[kCentre]->GetNode(); }

// With five tiles, `remainder` keeps the offset within 2.5 places of the centre. Tile 4 after one
// step is at 3, which becomes -2, the far left.
void BallGroup::Place(float steps) {
  for (int i = 0; i < kIcons; ++i) {
    // A tile wraps round half a place beyond the outermost, where the window hides it.
    const float fromCentre = std::remainder(static_cast<float>(i - kCentre) + steps, kIcons);
    Node& tile = listBall.at(i)->GetNode();
    tile.SetAnchoredPosition({fromCentre * kPitch, 0});
    // Scale falls from 1.1 under the pointer to 0.9 one place away, and is 1.0 halfway between.
    // Tiles further out stay at 0.9.
    tile.SetScale(std::lerp(kCentreScale, kSideScale, std::min(std::abs(fromCentre), 1.f)));
  }
}

void BallGroup::Tick() {
  PlaySfx(SfxDefine::SspinRoll);
  // Each flick starts afresh from upright, even if the one before has not ended.
  Tween::KillOf(*tfDirection);
  tfDirection->SetLocalRotation(0);
  // The pointer is flicked aside by the ball passing under it, and snaps back.
  Tween::Rotate(*tfDirection, kPointerFlickDegrees, kPointerFlickSeconds)
      .Ease(Ease::Linear)
      .OnComplete([this] { tfDirection->SetLocalRotation(0); });
}

}  // namespace vantor

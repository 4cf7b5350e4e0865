/*
 * Holds small pieces that battle screens share: a ball's tile, a full-screen button with its hint,
 * and the rays behind a prize. They are assembled from kit parts under the parent they are given,
 * and the rays are kept moving by a component of their own.
 */
#include "battle/screens/widgets.h"

#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "engine/time.h"
#include "foundations/screens/ui_hub.h"

namespace vantor {
namespace {

constexpr Colour kShade = Colour::Hex(0x66627a);

/// Turns its node for ever. It is no tween, as those are all killed between battles.
class Turning final : public Component {
 public:
  void Animate() override {
    // The step is scaled by the frame time, so a full turn takes 20 seconds at any frame rate.
    // Wrapping keeps the angle small however long the screen stays up.
    const float degrees = GetNode().LocalRotation() - kDegreesPerSecond * Time::Delta();
    GetNode().SetLocalRotation(WrapDegrees(degrees));
  }

 private:
  static constexpr float kDegreesPerSecond = 18;
};

}  // namespace

BallTile& BallTile::Build(kit::Parent parent, kit::Place place) {
  Image& frame = kit::Frame(parent, Rarity::Common, place);
  // The ball is sized from the frame's height: on a side of 100 its picture is 70 wide and sits 3
  // off the centre.
  const float side = frame.GetNode().Size().y;
  auto& tile = frame.GetNode().Add<BallTile>();
  tile.imgFrame = frame;
  tile.imgBall = kit::Icon(frame, {}, kit::Centre(0, side * 0.03f, side * 0.7f));
  return tile;
}

void BallTile::Show(BallType kind) {
  const BallDefault& balls = DataConstants::BallData();
  kit::Reskin(*imgFrame, UiHub::GetFrameBall(balls.GetRarity(kind)));
  imgBall->SetPicture(balls.GetSprite(kind));
}

void BallTile::SetShaded(bool shaded) {
  imgFrame->SetTint(shaded ? kShade : kWhite);
  imgBall->SetTint(shaded ? kShade : kWhite);
}

UIButton& TapAnywhere(kit::Parent parent, std::string name) {
  UIButton& button = kit::Tappable(kit::Group(parent, name), name);
  button.staticAnim = true;
  button.sound = false;
  return button;
}

Label& TapToContinue(kit::Parent parent) {
  return kit::Text(parent, "TAP TO CONTINUE", kit::Bottom(0, 150, 900, 70),
                   kit::kBody.Sized(50).Tinted(kit::kMist));
}

Node& Rays(kit::Parent parent, kit::Place place, Colour colour) {
  Node& light = kit::Group(parent, "Rays", place);
  kit::Glow(light, kit::Fill(), colour);
  Image& rays = kit::Panel(light, kit::Fill(), "ui/kit/rays", colour);
  rays.SetBlend(Blend::Additive);
  // Only the ray picture turns. The group that is returned keeps its own rotation, so a caller can
  // place or scale it freely.
  rays.GetNode().Add<Turning>();
  return light;
}

}  // namespace vantor

/*
 * Places effects around the hero from the position the hero has at the time of the call. The ball
 * label and the flourishes time their own end with `ReturnAfter`, while the aura moves under the
 * hero's node and has no timer, so it stays until something else returns it.
 */
#include "powerups/effects/hero_effects.h"

#include "battle/level_manager.h"
#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

constexpr Vec2 kAddBallAboveHero{0, 3};
constexpr float kAddBallRiseUnits = 0.5f;
constexpr float kAddBallRiseSeconds = 0.35f;
/// It stays a moment at the top, to be read.
constexpr float kAddBallSeconds = 0.7f;
constexpr float kFlourishSeconds = 2;
constexpr Vec2 kAuraOffset{0, -0.82f};

}  // namespace

VfxAddBall::VfxAddBall(Node& node) {
  node.Add<Particles>("hero/new_ball", VfxOrder::kEffects);
  ball = node.AddChild("Ball").Add<Sprite>(Picture(), Vec2{0.9f, 0.9f}, VfxOrder::kEffects);
  amount = node.AddChild("Amount").Add<Sprite>(Picture(), Vec2{0.83f, 0.6f}, VfxOrder::kEffects);
  amount->GetNode().SetLocalPosition({0.65f, -0.25f});
}

void VfxAddBall::ChangerBall(BallType type, int quantity) {
  ball->SetPicture(DataConstants::BallData().GetSprite(type));
  // The label has two pictures: 1 shows `plus_1`, and every other quantity shows `plus_2`.
  amount->SetPicture(quantity == 1 ? "particles/plus_1" : "particles/plus_2");
  GetNode().SetPosition(Level().playerView->Position() + kAddBallAboveHero);
  // The rise takes 0.35 of the 0.7 seconds, so the label rests for the remaining 0.35.
  Tween::MoveY(GetNode(), kAddBallRiseUnits, kAddBallRiseSeconds).Relative().Ease(Ease::Linear);
  Run(ReturnAfter(kAddBallSeconds));
}

void HeroFlourish::StartAnim(Vec2 heroPosition) {
  GetNode().SetPosition(heroPosition + Vec2{0, rise});
  Run(ReturnAfter(kFlourishSeconds));
}

void CicleDebuff::StartAnim(Node& hero) {
  GetNode().SetParent(&hero);
  GetNode().SetLocalPosition(kAuraOffset);
}

}  // namespace vantor

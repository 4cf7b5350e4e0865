#include "board/balls/ball_look.h"

#include <limits>

#include "battle/level_manager.h"
#include "board/damage/damage_color_data.h"
#include "board/geometry.h"
#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "engine/particles/particles.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/time.h"

namespace vantor {
namespace {

constexpr float kBasicDiameter = 0.42f;
constexpr float kSpecialDiameter = 0.56f;
constexpr float kMiniDiameter = 0.34f;
constexpr float kTrailSeconds = 0.09f;
constexpr float kRollDegreesPerSecond = -720;
constexpr float kSquashSeconds = 0.1f;
constexpr float kSquashSwell = 0.3f;
constexpr Colour kSpecialDrillColour{0.8f, 0.2f, 0.125f};

bool IsDrill(BallType kind) { return kind == BallType::B_8 || kind == BallType::B_8_1; }

Colour ColourOf(BallType kind) {
  if (IsDrill(kind) && Level().ContainsPowerup(PowerupType::P_88)) return kSpecialDrillColour;
  return DataConstants::DamageColorData().Of(kind).SkillColor;
}

std::string_view MotesOf(BallType kind) {
  constexpr std::string_view kByElement[] = {"", "trail/fire", "trail/wind", "trail/electric",
                                             "trail/ice"};
  return kByElement[static_cast<int>(DataConstants::BallData().GetDamageType(kind))];
}

}  // namespace

BallLook::BallLook(Node& ball, bool mini) : mini(mini) {
  // Each part has an order of its own, so that a volley is drawn in few batches.
  trail = ball.Add<Trail>(kTrailSeconds, kBasicDiameter, BoardOrder::kBalls - 2);
  motes = ball.Add<Particles>("", BoardOrder::kBalls - 1);
  glow = ball.Add<Light>(kWhite, kSpecialDiameter, BoardOrder::kBalls - 1);
  sprite = ball.AddChild("Picture").Add<Sprite>(Picture(), BoardOrder::kBalls);
}

void BallLook::Show(BallType kind) {
  shown = kind;
  PassOverUntil(0);
  const bool basic = kind == BallType::B_0;
  const float diameter = mini ? kMiniDiameter : basic ? kBasicDiameter : kSpecialDiameter;
  sprite->SetPicture(mini ? Picture("balls/mini") : DataConstants::BallData().GetSprite(kind));
  sprite->SetSize({diameter, diameter});
  sprite->GetNode().SetLocalRotation(0);

  const Colour colour = ColourOf(kind);
  trail->SetWidth(0.7f * diameter);
  trail->SetTint(colour.WithAlpha(basic ? 0.55f : 0.85f));
  // A ball without motes leaves them switched off, like its glow, so that frames pass them by.
  const std::string_view element = MotesOf(kind);
  motes->SetEffect(element);
  motes->SetEnabled(!element.empty());
  glow->SetEnabled(!basic);
  glow->SetRadius(diameter);
  glow->SetTint(colour.WithAlpha(0.6f));
}

void BallLook::FlyTowards(Vec2 point) {
  const Vec2 here = GetNode().Position();
  if (IsDrill(shown) && point != here) sprite->GetNode().SetLocalRotation(HeadingOf(point - here));
}

void BallLook::Animate() {
  // Most balls in flight neither roll nor swell: their pictures are left as they are, and their
  // frames pass them by until they are bumped or dressed again.
  const bool rolls = shown != BallType::B_0 && !IsDrill(shown);
  if (!rolls && squash == 0) return PassOverUntil(std::numeric_limits<double>::infinity());
  Node& picture = sprite->GetNode();
  if (rolls) {
    const float roll = kRollDegreesPerSecond * Time::Delta();
    picture.SetLocalRotation(WrapDegrees(picture.LocalRotation() + roll));
  }
  if (squash == 0) return;
  squash = std::max(0.f, squash - Time::Delta() / kSquashSeconds);
  picture.SetScale(1 + kSquashSwell * squash);
}

}  // namespace vantor

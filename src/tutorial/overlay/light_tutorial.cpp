/*
 * Draws a wedge of light from an origin towards a target and tells whether a heading falls inside
 * it. The node sits at the apex and carries the rotation, while the picture is a child reaching
 * out from there, so turning the node swings the whole wedge.
 */
#include "tutorial/overlay/light_tutorial.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "board/geometry.h"
#include "engine/render/screen.h"
#include "foundations/kit/kit.h"

namespace vantor {
namespace {

constexpr Colour kOnTarget = Colour::Hex(0x2bff6a).WithAlpha(0.7f);
constexpr Colour kOffTarget = kit::kRed.WithAlpha(0.5f);
constexpr float kTintSeconds = 0.25f;
constexpr float kHalfAngleDegrees = 4;

}  // namespace

LightTutorial& LightTutorial::Build(Node& parent, Vec2 origin, Vec2 target) {
  Node& sheet = kit::Sheet(parent, "Light", BoardOrder::kHazards, SortingLayer::Default);
  const float length = glm::distance(origin, target) * kPixelsPerUnit;
  // The base of a triangle this high whose apex opens 4 degrees to either side: a length of 1000
  // gives a width of about 140.
  const float width = 2 * length * std::tan(glm::radians(kHalfAngleDegrees));

  Node& apex = kit::Group(sheet, "Cone", kit::Sized(0));
  apex.SetPosition(origin);
  auto& light = apex.Add<LightTutorial>();
  light.sp =
      kit::Panel(apex, kit::Centre(0, length / 2, width, length), "battle/light_cone", kOffTarget);
  light.SetAngle(target);
  return light;
}

void LightTutorial::RotateToTarget(Vec2 target) {
  GetNode().SetRotation(HeadingOf(target - GetNode().Position()));
}

void LightTutorial::SetAngle(Vec2 target) {
  Active(true);
  isGreen = false;
  // A tint still running would paint over the colour set next.
  Tween::KillOf(*sp);
  sp->SetTint(kOffTarget);
  RotateToTarget(target);
}

void LightTutorial::Active(bool status) { sp->SetEnabled(status); }

bool LightTutorial::OnActive() const { return sp->IsEnabled(); }

bool LightTutorial::Covers(float heading) const {
  // The remainder folds the difference into -180 to 180, so headings of 359 and 2 count as 3
  // degrees apart, not 357.
  return std::abs(std::remainder(heading - GetNode().Rotation(), 360.f)) <= kHalfAngleDegrees;
}

void LightTutorial::ChangerColor(bool green) {
  // The aiming step calls this on each update; without this return the tween would start over each
  // time.
  if (std::exchange(isGreen, green) == green) return;
  Tween::KillOf(*sp);
  Tween::Tint(*sp, green ? kOnTarget : kOffTarget, kTintSeconds);
}

}  // namespace vantor

/*
 * Works out turns, headings and placements for the plane.
 */
#include "engine/math/geometry.h"

namespace vantor {

Vec2 Rotated(Vec2 vector, float degrees) { return Affine::Of({}, degrees).Direction(vector); }

Vec2 Normalized(Vec2 vector) {
  const float length = glm::length(vector);
  return length > 1e-6f ? vector / length : Vec2{};
}

float HeadingOf(Vec2 direction) {
  // Up is 0 and left is 90, so a direction of (1, 0) gives -90.
  return std::atan2(-direction.x, direction.y) / kRadiansPerDegree;
}

float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360.f * std::floor(degrees / 360.f);
  // A tiny negative angle such as -1e-6 rounds to exactly 360 in a float, which has to become 0.
  return wrapped < 360.f ? wrapped : 0.f;
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(degrees * kRadiansPerDegree);
  const float sin = std::sin(degrees * kRadiansPerDegree);
  return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Each axis adds its absolute reach, so a unit square turned by 45 degrees gets bounds about
  // 1.414 wide.
  return Rect::Around(Point(rect.Centre()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  if (std::abs(determinant) < 1e-20f) return {.origin = -origin};
  Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
  // Chosen so that the inverse takes the placement's origin back to zero.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

}  // namespace vantor

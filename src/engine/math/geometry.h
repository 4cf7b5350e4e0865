#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace vantor {

/// A point or a direction: x to the right, y up.
using Vec2 = glm::vec2;

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.f;

/// The vector turned counter-clockwise.
Vec2 Rotated(Vec2 vector, float degrees);
/// The vector at length 1; zero stays zero.
Vec2 Normalized(Vec2 vector);
/// The direction of a heading: 0 is up, and positive turns counter-clockwise.
inline Vec2 DirectionOf(float headingDegrees) { return Rotated({0, 1}, headingDegrees); }
/// The heading of a direction, from -180 to 180.
float HeadingOf(Vec2 direction);
/// The same angle, from 0 up to 360.
float WrapDegrees(float degrees);

/// An upright rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  /// The point at a fraction of the way across and up.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
};

/// A placement in the plane: where the two axes and the origin of one space lie in another.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  /// Scales, then turns, then moves.
  static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

  Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 Point(Vec2 p) const {
    return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y};
  }
  /// The smallest upright rectangle that holds the placed one.
  Rect Bounds(const Rect& rect) const;
  /// A placement that is flattened to nothing has no inverse; it gives one that only moves.
  Affine Inverse() const;
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
  }
};

}  // namespace vantor

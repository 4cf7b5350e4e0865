#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/geometry.h"
#include "platform/graphics/typeface.h"

namespace vantor {

/// A character as the distance of every point from its edge. One of these gives a crisp letter at
/// any size, and its outline at any width. Lengths are in ems, from the left end of the baseline.
class GlyphShape {
 public:
  struct Print {
    Bitmap bitmap;
    Rect covers;
  };

  explicit GlyphShape(const GlyphImage& image);

  /// The shape in white, grown by `spread` all round and smeared downwards by `drop`.
  Print Printed(float pixelsPerEm, float spread, float drop) const;

 private:
  /// In pixels of the field, at a point of it; negative inside.
  float DistanceAt(float x, float y) const;

  int width = 0;
  int height = 0;
  /// Where the pen stands in the field, from its top left.
  Vec2 pen;
  Rect ink;
  std::vector<std::int8_t> field;
};

}  // namespace vantor

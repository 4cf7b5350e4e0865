/*
 * Keeps a glyph as a field of signed distances from its edge, and prints it from there at the size
 * asked for. The constructor sets the inked part of an image in a margin, has DistanceTransform
 * fill one grid with the way to the ink and one with the way out of it, and stores their
 * difference in signed bytes. Printed samples that field through DistanceAt and turns distance
 * into coverage. Rows of the field run downwards, while ink is in ems upwards from the baseline.
 */
#include "engine/text/glyph_shape.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr float kEmPixels = Typeface::kEmPixels;
/// Room for the widest outline, and for its soft edge on the smallest text.
constexpr int kMarginPixels = 24;
// A signed byte ends at 127 steps, so 5 to the pixel reach 25.4 pixels, just past the margin of
// 24. Finer steps would shorten that reach.
constexpr float kStepsPerPixel = 5;
constexpr float kFar = 1e10f;

/// Turns squared distances that are known at some points of a grid into those of every point, by
/// the lower envelope of their parabolas along each row and then each column.
class DistanceTransform {
 public:
  DistanceTransform(int width, int height)
      : width(width),
        height(height),
        line(static_cast<std::size_t>(std::max(width, height))),
        parabolas(line.size()) {}

  void Apply(std::vector<float>& grid) {
    for (int y = 0; y < height; ++y) Sweep(grid.data() + y * width, width, 1);
    for (int x = 0; x < width; ++x) Sweep(grid.data() + x, height, width);
  }

 private:
  struct Parabola {
    int apex;
    /// Where it becomes the lowest.
    float from;
  };

  // Works from a copy, as values are overwritten while the parabolas still need the old ones. A
  // line with nothing known stays at kFar, and the columns then pass over it.
  void Sweep(float* values, int count, int stride) {
    for (int i = 0; i < count; ++i) line[i] = values[i * stride];
    int last = -1;
    for (int i = 0; i < count; ++i) {
      if (line[i] >= kFar) continue;
      while (last >= 0 && Crossing(parabolas[last].apex, i) <= parabolas[last].from) --last;
      // Parabolas that this one undercuts before they become lowest are gone by now, so the starts
      // rise along the list.
      const float from = last < 0 ? -kFar : Crossing(parabolas[last].apex, i);
      parabolas[++last] = {i, from};
    }
    if (last < 0) return;
    for (int i = 0, lowest = 0; i < count; ++i) {
      while (lowest < last && parabolas[lowest + 1].from < static_cast<float>(i)) ++lowest;
      const int apex = parabolas[lowest].apex;
      values[i * stride] = line[apex] + static_cast<float>((i - apex) * (i - apex));
    }
  }

  // Needs a < b. Values of 0 at both 0 and 4 cross at 16 / 8 = 2; a value of 8 at 4 moves that to
  // 24 / 8 = 3.
  float Crossing(int a, int b) const {
    return (line[b] - line[a] + static_cast<float>(b * b - a * a)) /
           static_cast<float>(2 * (b - a));
  }

  int width;
  int height;
  std::vector<float> line;
  std::vector<Parabola> parabolas;
};

/// A pixel that is partly covered knows how far its centre is from the edge.
float SquaredDistanceToCover(float coverage) {
  const float gap = std::max(0.f, 0.5f - coverage);
  return coverage <= 0 ? kFar : gap * gap;
}

}  // namespace

GlyphShape::GlyphShape(const GlyphImage& image) {
  const PixelBox box = image.bitmap.InkBounds();
  width = box.width + 2 * kMarginPixels;
  height = box.height + 2 * kMarginPixels;
  pen = Vec2(image.penX - box.x + kMarginPixels, image.penY - box.y + kMarginPixels);
  const Vec2 bottomLeft(box.x - image.penX, image.penY - box.y - box.height);
  ink = {bottomLeft / kEmPixels, (bottomLeft + Vec2(box.width, box.height)) / kEmPixels};

  field.resize(static_cast<std::size_t>(width * height));
  std::vector<float> outside(field.size(), kFar);
  std::vector<float> inside(field.size(), 0);
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) {
      const float coverage = image.bitmap.At(box.x + x, box.y + y).a / 255.f;
      const int index = (y + kMarginPixels) * width + x + kMarginPixels;
      // A coverage of 0.25 gives 0.0625 here and 0 for the inside, so the centre ends up 0.25
      // pixels outside.
      outside[index] = SquaredDistanceToCover(coverage);
      inside[index] = SquaredDistanceToCover(1 - coverage);
    }
  }
  DistanceTransform transform(width, height);
  transform.Apply(outside);
  transform.Apply(inside);
  for (std::size_t i = 0; i < field.size(); ++i) {
    const float steps = (std::sqrt(outside[i]) - std::sqrt(inside[i])) * kStepsPerPixel;
    field[i] = static_cast<std::int8_t>(std::lround(std::clamp(steps, -127.f, 127.f)));
  }
}

float GlyphShape::DistanceAt(float x, float y) const {
  // Values sit at pixel centres, hence the half. The upper limit keeps the right-hand neighbour
  // within the row, and points beyond the field read its border.
  x = std::clamp(x - 0.5f, 0.f, static_cast<float>(width) - 1.001f);
  y = std::clamp(y - 0.5f, 0.f, static_cast<float>(height) - 1.001f);
  const int column = static_cast<int>(x);
  const int row = static_cast<int>(y);
  const auto along = [&](const std::int8_t* pair) {
    return glm::mix<float>(pair[0], pair[1], x - static_cast<float>(column));
  };
  const std::int8_t* above = field.data() + row * width + column;
  return glm::mix(along(above), along(above + width), y - static_cast<float>(row)) / kStepsPerPixel;
}

GlyphShape::Print GlyphShape::Printed(float pixelsPerEm, float spread, float drop) const {
  const Vec2 low = glm::floor((ink.min - Vec2{spread, spread + drop}) * pixelsPerEm) - 1.f;
  const Vec2 high = glm::ceil((ink.max + spread) * pixelsPerEm) + 1.f;
  Print print{Bitmap(static_cast<int>(high.x - low.x), static_cast<int>(high.y - low.y)),
              {low / pixelsPerEm, high / pixelsPerEm}};
  const float step = kEmPixels / pixelsPerEm;
  for (int y = 0; y < print.bitmap.height; ++y) {
    const float fieldY = pen.y - (high.y - static_cast<float>(y) - 0.5f) * step;
    for (int x = 0; x < print.bitmap.width; ++x) {
      const float fieldX = pen.x + (low.x + static_cast<float>(x) + 0.5f) * step;
      float distance = DistanceAt(fieldX, fieldY);
      // Looking higher up by the drop finds a copy of the shape that hangs lower; the nearer of
      // the two counts.
      if (drop > 0) distance = std::min(distance, DistanceAt(fieldX, fieldY - drop * kEmPixels));
      // Falls from 1 to 0 across one pixel of the print: a centre a quarter of a pixel outside the
      // grown edge gets 0.25, which is level 64.
      const float coverage = std::clamp(0.5f - (distance - spread * kEmPixels) / step, 0.f, 1.f);
      const auto level = static_cast<std::uint8_t>(coverage * 255 + 0.5f);
      print.bitmap.At(x, y) = {level, level, level, level};
    }
  }
  return print;
}

}  // namespace vantor

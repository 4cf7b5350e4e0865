#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/painter.h"

namespace vantor {

/// A colour as a vertex holds it.
Pixel Premultiplied(Colour colour, Blend blend = Blend::Normal);

/// A rectangle as it lands on the screen. Two that share an edge share it to the last bit.
struct ScreenQuad {
  ScreenQuad(const Affine& toScreen, const Rect& rect)
      : a(toScreen.Point(rect.min)),
        b(toScreen.Point({rect.max.x, rect.min.y})),
        c(toScreen.Point(rect.max)),
        d(toScreen.Point({rect.min.x, rect.max.y})) {}

  float Area() const { return std::abs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x)); }
  Rect Bounds() const {
    using std::max, std::min;
    return {{min(min(a.x, b.x), min(c.x, d.x)), min(min(a.y, b.y), min(c.y, d.y))},
            {max(max(a.x, b.x), max(c.x, d.x)), max(max(a.y, b.y), max(c.y, d.y))}};
  }

  /// Counter-clockwise from the rectangle's bottom left.
  Vec2 a, b, c, d;
};

/// Clips triangles and adds them to a draw list, starting a batch only when the texture changes.
class Batcher {
 public:
  explicit Batcher(DrawList& list) : list(list) {}

  void AddQuad(TextureId texture, const ScreenQuad& quad, const Rect& uv, Pixel colour,
               const Painter::State& state);
  void AddConvex(TextureId texture, std::span<const Vertex> corners, const Painter::State& state);

 private:
  void AddFan(TextureId texture, std::span<const Vertex> corners);
  void CountInBatch(TextureId texture, std::size_t vertexCount) {
    if (list.batches.empty() || list.batches.back().texture != texture) {
      list.batches.push_back({texture, list.vertices.size()});
    }
    list.batches.back().vertexCount += vertexCount;
  }
  /// Adds corners to the list without the cost of a general insertion.
  template <std::size_t kCount>
  void Append(const std::array<Vertex, kCount>& corners);
  void CutPolygon(const HalfPlane& plane);

  DrawList& list;
  std::vector<Vertex> polygon;
  std::vector<Vertex> kept;
};

}  // namespace vantor

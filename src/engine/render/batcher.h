#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/painter.h"

namespace vantor {

/// A colour as a vertex holds it: each channel times alpha, rounded to a byte. Nearly everything
/// that is drawn makes one, so it is held within a byte while still a float, the cheaper way.
inline Pixel Premultiplied(Colour colour, Blend blend = Blend::Normal) {
  // A channel that is not a number fails both comparisons, and ends at zero.
  const auto toByte = [](float channel) {
    return static_cast<std::uint8_t>(std::min(255.f, std::max(0.f, channel * 255 + 0.5f)));
  };
  const float alpha = std::min(colour.a, 1.f);
  return {toByte(colour.r * alpha), toByte(colour.g * alpha), toByte(colour.b * alpha),
          blend == Blend::Additive ? std::uint8_t{0} : toByte(alpha)};
}

/// A rectangle as it lands on the screen. Two that share an edge share it to the last bit.
struct ScreenQuad {
  ScreenQuad(const Affine& toScreen, const Rect& rect) {
    if (toScreen.x.y == 0 && toScreen.y.x == 0) {
      // Nearly every letter and picture stands upright: its corners then share two columns and two
      // rows, and the terms that a turn would add are zeros, which leave the sums as they are.
      const Vec2 low{toScreen.x.x * rect.min.x + toScreen.origin.x,
                     toScreen.y.y * rect.min.y + toScreen.origin.y};
      const Vec2 high{toScreen.x.x * rect.max.x + toScreen.origin.x,
                      toScreen.y.y * rect.max.y + toScreen.origin.y};
      a = low;
      b = {high.x, low.y};
      c = high;
      d = {low.x, high.y};
      bounds = {glm::min(low, high), glm::max(low, high)};
    } else {
      PlaceTurned(toScreen, rect);
    }
  }

  float Area() const { return std::abs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x)); }

  /// Counter-clockwise from the rectangle's bottom left.
  Vec2 a, b, c, d;
  /// The smallest upright rectangle that holds the corners.
  Rect bounds;

 private:
  void PlaceTurned(const Affine& toScreen, const Rect& rect);
};

/// Clips triangles and adds them to a draw list, starting a batch only when the texture changes.
class Batcher {
 public:
  explicit Batcher(DrawList& list) : list(list) {}

  /// The corners that a quad takes in the list: two triangles.
  static constexpr std::size_t kQuadCorners = 6;

  void AddQuad(TextureId texture, const ScreenQuad& quad, const Rect& uv, Pixel colour,
               const Painter::State& state);
  /// Room for `count` quads of one texture, which the caller fills in order with `PutQuad`: a
  /// text's letters settle their batch once for them all. Only for quads that lie wholly inside
  /// the clip, where nothing cuts. None gives no room, and leaves the batches as they were.
  Vertex* Room(TextureId texture, std::size_t count) {
    return count == 0 ? nullptr : Extend(texture, kQuadCorners * count);
  }
  /// Writes a quad in room made for it, and gives the room past it.
  static Vertex* PutQuad(Vertex* out, const ScreenQuad& quad, const Rect& uv, Pixel colour) {
    return PutQuad(out, quad.a, quad.b, quad.c, quad.d, uv, colour);
  }
  /// The same from its corners, counter-clockwise from the bottom left of the picture.
  static Vertex* PutQuad(Vertex* out, Vec2 a, Vec2 b, Vec2 c, Vec2 d, const Rect& uv,
                         Pixel colour) {
    out[0] = {a.x, a.y, colour, uv.min.x, uv.min.y};
    out[1] = {b.x, b.y, colour, uv.max.x, uv.min.y};
    out[2] = {c.x, c.y, colour, uv.max.x, uv.max.y};
    out[3] = out[0];
    out[4] = out[2];
    out[5] = {d.x, d.y, colour, uv.min.x, uv.max.y};
    return out + kQuadCorners;
  }
  /// Whether a quad with these bounds on the screen goes in whole, as it stands.
  static bool Inside(const Rect& bounds, const Painter::State& state) {
    // The bounds are in order, so that their lowest and highest corners decide whether they lie in.
    const Rect& clip = state.clip;
    return state.cutCount == 0 && bounds.min.x >= clip.min.x && bounds.max.x <= clip.max.x &&
           bounds.min.y >= clip.min.y && bounds.max.y <= clip.max.y;
  }
  void AddConvex(TextureId texture, std::span<const Vertex> corners, const Painter::State& state);
  /// Triangles, three indices to each, of corners that may be shared.
  void AddTriangles(TextureId texture, std::span<const Vertex> corners,
                    std::span<const int> indices, const Painter::State& state);

 private:
  /// A quad that reaches past the clip, or that a cut crosses.
  void AddCutQuad(TextureId texture, const ScreenQuad& quad, const Rect& uv, Pixel colour,
                  const Painter::State& state);
  void AddFan(TextureId texture, std::span<const Vertex> corners);
  /// Room at the end of the list for that many corners, counted in the batch of that texture.
  Vertex* Extend(TextureId texture, std::size_t count) {
    if (list.batches.empty() || list.batches.back().texture != texture) StartBatch(texture);
    list.batches.back().vertexCount += count;
    return list.vertices.Extend(count);
  }
  void StartBatch(TextureId texture);
  void CutPolygon(const HalfPlane& plane);

  DrawList& list;
  std::vector<Vertex> polygon;
  std::vector<Vertex> kept;
};

}  // namespace vantor

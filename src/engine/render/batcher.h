#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/atlas.h"
#include "engine/render/painter.h"

namespace vantor {

/// A colour as a vertex holds it: each channel times alpha, rounded to a byte, one channel at a
/// time. A channel that is not a number ends at zero; an alpha that is not one makes every channel
/// zero.
inline Pixel PremultipliedByChannel(Colour colour, Blend blend = Blend::Normal) {
  // A channel that is not a number fails both comparisons, and ends at zero.
  const auto toByte = [](float channel) {
    return static_cast<std::uint8_t>(std::min(255.f, std::max(0.f, channel * 255 + 0.5f)));
  };
  const float alpha = std::min(colour.a, 1.f);
  return {toByte(colour.r * alpha), toByte(colour.g * alpha), toByte(colour.b * alpha),
          blend == Blend::Additive ? std::uint8_t{0} : toByte(alpha)};
}

/// The same, worked out for the four channels at once where it can be: nearly everything that is
/// drawn makes one. It gives `PremultipliedByChannel` to the last bit.
inline Pixel Premultiplied(Colour colour, Blend blend = Blend::Normal) {
#if defined(__SSE2__)
  static_assert(sizeof(Colour) == 16 && sizeof(Pixel) == 4);
  // As `std::min(a, 1)`, which keeps an alpha that is not a number.
  const __m128 alpha = _mm_min_ss(_mm_set_ss(1.f), _mm_set_ss(colour.a));
  const __m128 scale = _mm_shuffle_ps(alpha, alpha, 0);
  const __m128 scaled = _mm_mul_ps(_mm_loadu_ps(&colour.r), scale);
  // (r, g, b) times alpha, then alpha itself.
  const __m128 blueAndAlpha = _mm_shuffle_ps(scaled, scale, 0b00'00'10'10);
  const __m128 channels = _mm_shuffle_ps(scaled, blueAndAlpha, 0b10'00'01'00);
  const __m128 rounded = _mm_add_ps(_mm_mul_ps(channels, _mm_set1_ps(255.f)), _mm_set1_ps(0.5f));
  // As `std::max(0, x)` and then `std::min(255, x)`: not a number ends at zero.
  const __m128 held = _mm_min_ps(_mm_max_ps(rounded, _mm_setzero_ps()), _mm_set1_ps(255.f));
  const __m128i whole = _mm_cvttps_epi32(held);
  const __m128i halves = _mm_packs_epi32(whole, whole);
  const __m128i bytes = _mm_packus_epi16(halves, halves);
  auto packed = static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes));
  if (blend == Blend::Additive) packed &= 0x00ff'ffffu;
  return std::bit_cast<Pixel>(packed);
#else
  return PremultipliedByChannel(colour, blend);
#endif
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

  /// The corners that a quad takes in the list.
  static constexpr std::size_t kQuadCorners = 4;

  void AddQuad(TextureId texture, const ScreenQuad& quad, const Rect& uv, Pixel colour,
               const Painter::State& state);
  /// Room for `count` quads of one texture, which the caller fills in order with `PutQuad`: a
  /// text's letters settle their batch once for them all. Only for quads that lie wholly inside
  /// the clip, where nothing cuts. None gives no room, and leaves the batches as they were.
  Vertex* Room(TextureId texture, std::size_t count) {
    return count == 0 ? nullptr : Extend(texture, kQuadCorners * count);
  }
  /// Writes a quad in room made for it, and gives the room past it: the triangles (a, b, c) and
  /// (a, c, d).
  static Vertex* PutCorners(Vertex* out, const Vertex& a, const Vertex& b, const Vertex& c,
                            const Vertex& d) {
    out[0] = a;
    out[1] = b;
    out[2] = c;
    out[3] = d;
    return out + kQuadCorners;
  }
  static Vertex* PutQuad(Vertex* out, const ScreenQuad& quad, const Rect& uv, Pixel colour) {
    return PutQuad(out, quad.a, quad.b, quad.c, quad.d, uv, colour);
  }
  /// The same from its corners, counter-clockwise from the bottom left of the picture.
  static Vertex* PutQuad(Vertex* out, Vec2 a, Vec2 b, Vec2 c, Vec2 d, const Rect& uv,
                         Pixel colour) {
    return PutCorners(
        out, {a.x, a.y, colour, uv.min.x, uv.min.y}, {b.x, b.y, colour, uv.max.x, uv.min.y},
        {c.x, c.y, colour, uv.max.x, uv.max.y}, {d.x, d.y, colour, uv.min.x, uv.max.y});
  }
  /// An upright quad, each corner from its own column and row as `ScreenQuad` places it: the same
  /// as `PutQuad` of those corners to the last bit, written in five stores where it can be. The
  /// screen's `x` is `scale.x * x + origin.x`, and so for `y`.
  static Vertex* PutUprightQuad(Vertex* out, Vec2 scale, Vec2 origin, const Rect& rect,
                                const Rect& uv, Pixel colour) {
#if defined(__SSE2__)
    static_assert(sizeof(Vertex) == 20 && sizeof(Rect) == 16 && sizeof(Pixel) == 4);
    static_assert(kQuadCorners * sizeof(Vertex) == 5 * sizeof(__m128));
    // (left, bottom, right, top), multiplied then added, as the plain sums round.
    const __m128 place = _mm_add_ps(
        _mm_mul_ps(_mm_loadu_ps(&rect.min.x), _mm_setr_ps(scale.x, scale.y, scale.x, scale.y)),
        _mm_setr_ps(origin.x, origin.y, origin.x, origin.y));
    const __m128 fraction = _mm_loadu_ps(&uv.min.x);  // (u0, v0, u1, v1)
    const __m128 ink = _mm_castsi128_ps(_mm_set1_epi32(std::bit_cast<int>(colour)));
    // The four corners a, b, c, d run through twenty floats: x, y, colour, u, v each.
    const __m128 inkLow = _mm_unpacklo_ps(ink, fraction);                      // c u0 c v0
    const __m128 inkHigh = _mm_unpackhi_ps(ink, fraction);                     // c u1 c v1
    const __m128 leftInk = _mm_unpacklo_ps(place, ink);                        // L c B c
    const __m128 rightInk = _mm_unpackhi_ps(place, ink);                       // R c T c
    const __m128 lastLeft = _mm_shuffle_ps(fraction, place, 0b00'00'11'11);    // v1 v1 L L
    const __m128 firstRight = _mm_shuffle_ps(fraction, place, 0b10'10'01'01);  // v0 v0 R R
    float* to = &out->x;
    _mm_storeu_ps(to, _mm_shuffle_ps(place, inkLow, 0b01'00'01'00));            // L B c u0
    _mm_storeu_ps(to + 4, _mm_shuffle_ps(firstRight, leftInk, 0b01'10'10'00));  // v0 R B c
    _mm_storeu_ps(to + 8, _mm_shuffle_ps(fraction, place, 0b11'10'01'10));      // u1 v0 R T
    _mm_storeu_ps(to + 12, _mm_shuffle_ps(inkHigh, lastLeft, 0b10'00'01'00));   // c u1 v1 L
    _mm_storeu_ps(to + 16, _mm_shuffle_ps(rightInk, fraction, 0b11'00'01'10));  // T c u0 v1
    return out + kQuadCorners;
#else
    const float left = scale.x * rect.min.x + origin.x;
    const float right = scale.x * rect.max.x + origin.x;
    const float bottom = scale.y * rect.min.y + origin.y;
    const float top = scale.y * rect.max.y + origin.y;
    return PutQuad(out, {left, bottom}, {right, bottom}, {right, top}, {left, top}, uv, colour);
#endif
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
  friend class Painter;

  /// A convex polygon as the fan of triangles from its first corner: two to a quad where they pair
  /// up, and listed where one is left over.
  void AddFan(TextureId texture, std::span<const Vertex> corners);
  /// Room at the end of the list for that many corners of quads, counted in the batch of that
  /// texture.
  Vertex* Extend(TextureId texture, std::size_t count) {
    if (list.batches.empty() || list.batches.back().texture != texture) StartBatch(texture);
    list.batches.back().vertexCount += count;
    return list.vertices.Extend(count);
  }
  /// The same for a mesh of `corners` corners that the triangles `indices` draw, counted from the
  /// first of them.
  Vertex* Extend(TextureId texture, std::size_t corners, std::span<const int> indices);
  void StartBatch(TextureId texture);
  void CutPolygon(const HalfPlane& plane);

  DrawList& list;
  std::vector<Vertex> polygon;
  std::vector<Vertex> kept;
  std::vector<int> fan;
};

}  // namespace vantor

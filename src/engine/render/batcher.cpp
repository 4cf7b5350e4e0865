/*
 * Turns quads, convex shapes and indexed triangles into vertices at the end of a draw list, cut to
 * what the painter's state lets through. A shape that lies wholly inside, with no cuts set, goes
 * in as it stands. Otherwise its corners pass through `polygon`, which each half-plane trims in
 * turn, and `AddFan` writes what is left. Vertices get their room through `Extend`, which opens a
 * new batch when the texture differs from the last one's. `polygon`, `kept` and `fan` are scratch
 * space, overwritten from one shape to the next.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <array>

namespace vantor {
namespace {

// The half added before the cast rounds a channel to the nearest byte: halfway from 0 to 255 is
// 127.5, which becomes 128.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
  const auto mix = [t](float from, float to) { return from + (to - from) * t; };
  const auto mixByte = [&](std::uint8_t Pixel::*channel) {
    return static_cast<std::uint8_t>(mix(a.colour.*channel, b.colour.*channel) + 0.5f);
  };
  const Pixel colour{mixByte(&Pixel::r), mixByte(&Pixel::g), mixByte(&Pixel::b),
                     mixByte(&Pixel::a)};
  // SDL refuses a whole batch for one coordinate that rounding has put outside its texture.
  return {mix(a.x, b.x), mix(a.y, b.y), colour, std::clamp(mix(a.u, b.u), 0.f, 1.f),
          std::clamp(mix(a.v, b.v), 0.f, 1.f)};
}

}  // namespace

void ScreenQuad::PlaceTurned(const Affine& toScreen, const Rect& rect) {
  a = toScreen.Point(rect.min);
  b = toScreen.Point({rect.max.x, rect.min.y});
  c = toScreen.Point(rect.max);
  d = toScreen.Point({rect.min.x, rect.max.y});
  using std::max, std::min;
  bounds = {{min(min(a.x, b.x), min(c.x, d.x)), min(min(a.y, b.y), min(c.y, d.y))},
            {max(max(a.x, b.x), max(c.x, d.x)), max(max(a.y, b.y), max(c.y, d.y))}};
}

void Batcher::AddQuad(TextureId texture, const ScreenQuad& quad, const Rect& uv, Pixel colour,
                      const Painter::State& state) {
  if (!Inside(quad.bounds, state)) return AddCutQuad(texture, quad, uv, colour, state);
  PutQuad(Extend(texture, kQuadCorners), quad, uv, colour);
}

void Batcher::AddCutQuad(TextureId texture, const ScreenQuad& quad, const Rect& uv, Pixel colour,
                         const Painter::State& state) {
  if (!state.clip.Overlaps(quad.bounds)) return;
  const auto vertex = [colour](Vec2 at, float u, float v) {
    return Vertex{at.x, at.y, colour, u, v};
  };
  AddConvex(texture,
            std::array{vertex(quad.a, uv.min.x, uv.min.y), vertex(quad.b, uv.max.x, uv.min.y),
                       vertex(quad.c, uv.max.x, uv.max.y), vertex(quad.d, uv.min.x, uv.max.y)},
            state);
}

void Batcher::AddConvex(TextureId texture, std::span<const Vertex> corners,
                        const Painter::State& state) {
  const Rect& clip = state.clip;
  const auto inside = [&clip](const Vertex& v) { return clip.Contains({v.x, v.y}); };
  if (state.cutCount == 0 && std::ranges::all_of(corners, inside)) return AddFan(texture, corners);

  polygon.assign(corners.begin(), corners.end());
  // A half-plane keeps the points whose product with its normal is at least its offset, so an
  // upper bound has both signs turned. With `clip.max.x` at 5, a corner at x = 7 has depth -7 + 5
  // = -2 and is cut.
  CutPolygon({{1, 0}, clip.min.x});
  CutPolygon({{-1, 0}, -clip.max.x});
  CutPolygon({{0, 1}, clip.min.y});
  CutPolygon({{0, -1}, -clip.max.y});
  for (std::size_t i = 0; i < state.cutCount; ++i) CutPolygon(state.cuts[i]);
  AddFan(texture, polygon);
}

void Batcher::AddTriangles(TextureId texture, std::span<const Vertex> corners,
                           std::span<const int> indices, const Painter::State& state) {
  // One or two indices left over at the end are ignored: seven make two triangles.
  const std::size_t triangles = indices.size() / 3;
  if (triangles == 0) return;  // nor may it start a batch that would part its neighbours
  const auto corner = [&](std::size_t i) { return corners[static_cast<std::size_t>(indices[i])]; };
  const Rect& clip = state.clip;
  const auto inside = [&clip](const Vertex& v) { return clip.Contains({v.x, v.y}); };
  if (state.cutCount == 0 && std::ranges::all_of(corners, inside)) {
    // Nothing is cut, so the corners go in as they are, each once, and the triangles with them.
    std::ranges::copy(corners, Extend(texture, corners.size(), indices.first(3 * triangles)));
    return;
  }
  // Each triangle is cut by itself, so corners that triangles share are written once for each of
  // them.
  for (std::size_t i = 0; i < 3 * triangles; i += 3) {
    AddConvex(texture, std::array{corner(i), corner(i + 1), corner(i + 2)}, state);
  }
}

void Batcher::StartBatch(TextureId texture) {
  if (list.batches.empty()) {
    // The first batch of a frame starts its meshes anew.
    list.meshes.clear();
    list.indices.clear();
  }
  list.batches.push_back({texture, list.vertices.size()});
}

Vertex* Batcher::Extend(TextureId texture, std::size_t corners, std::span<const int> indices) {
  if (list.batches.empty() || list.batches.back().texture != texture) StartBatch(texture);
  Batch& batch = list.batches.back();
  // Only meshes count here, so a batch that began with quads takes its first mesh's place when
  // that mesh arrives.
  if (batch.meshCount++ == 0) batch.firstMesh = list.meshes.size();
  // The sizes are read before anything is appended, as they are where this mesh's corners and
  // indices will start.
  list.meshes.push_back({list.vertices.size(), corners, list.indices.size(), indices.size()});
  list.indices.insert(list.indices.end(), indices.begin(), indices.end());
  batch.vertexCount += corners;
  return list.vertices.Extend(corners);
}

// Walks the edges of `polygon` and gathers in `kept` the corners on the inner side, plus a new one
// wherever an edge crosses the line. An empty polygon stays empty.
void Batcher::CutPolygon(const HalfPlane& plane) {
  const auto depth = [&plane](const Vertex& v) {
    return v.x * plane.normal.x + v.y * plane.normal.y - plane.offset;
  };
  kept.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[i + 1 == polygon.size() ? 0 : i + 1];
    const float fromDepth = depth(from);
    const float toDepth = depth(to);
    if (fromDepth >= 0) kept.push_back(from);
    // A corner exactly on the line has depth 0 and is kept as it is, without a second one beside
    // it. Depths 3 and -1 cross at 3 / 4 of the way.
    if (fromDepth * toDepth < 0)
      kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
  polygon.swap(kept);
}

void Batcher::AddFan(TextureId texture, std::span<const Vertex> corners) {
  const std::size_t count = corners.size();
  // Cutting may leave nothing; returning before `Extend` keeps that from starting a batch.
  if (count < 3) return;
  if (count % 2 == 0) {
    // The fan's triangles (0, i - 1, i) and (0, i, i + 1) make one quad.
    Vertex* out = Extend(texture, kQuadCorners * (count - 2) / 2);
    for (std::size_t i = 2; i < count; i += 2) {
      out = PutCorners(out, corners[0], corners[i - 1], corners[i], corners[i + 1]);
    }
    return;
  }
  fan.clear();
  // Five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4), counted from the mesh's own first
  // corner.
  for (int i = 2; i < static_cast<int>(count); ++i) fan.insert(fan.end(), {0, i - 1, i});
  std::ranges::copy(corners, Extend(texture, count, fan));
}

}  // namespace vantor

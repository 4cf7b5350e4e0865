#include "engine/render/batcher.h"

#include <algorithm>
#include <array>

namespace vantor {
namespace {

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(static_cast<int>(channel * 255 + 0.5f), 0, 255));
}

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

template <std::size_t kCount>
void Batcher::Append(const std::array<Vertex, kCount>& corners) {
  list.vertices.insert(list.vertices.end(), corners.data(), corners.data() + kCount);
}

Pixel Premultiplied(Colour colour, Blend blend) {
  const float alpha = std::min(colour.a, 1.f);
  return {ToByte(colour.r * alpha), ToByte(colour.g * alpha), ToByte(colour.b * alpha),
          blend == Blend::Additive ? std::uint8_t{0} : ToByte(alpha)};
}

void Batcher::AddQuad(TextureId texture, const ScreenQuad& quad, const Rect& uv, Pixel colour,
                      const Painter::State& state) {
  const auto vertex = [colour](Vec2 at, float u, float v) {
    return Vertex{at.x, at.y, colour, u, v};
  };
  const Vertex a = vertex(quad.a, uv.min.x, uv.min.y);
  const Vertex b = vertex(quad.b, uv.max.x, uv.min.y);
  const Vertex c = vertex(quad.c, uv.max.x, uv.max.y);
  const Vertex d = vertex(quad.d, uv.min.x, uv.max.y);
  const Rect bounds = quad.Bounds();
  if (state.cutCount == 0 && state.clip.Contains(bounds.min) && state.clip.Contains(bounds.max)) {
    CountInBatch(texture, 6);
    Append(std::array{a, b, c, a, c, d});
  } else if (state.clip.Overlaps(bounds)) {
    AddConvex(texture, std::array{a, b, c, d}, state);
  }
}

void Batcher::AddConvex(TextureId texture, std::span<const Vertex> corners,
                        const Painter::State& state) {
  const Rect& clip = state.clip;
  const auto inside = [&clip](const Vertex& v) { return clip.Contains({v.x, v.y}); };
  if (state.cutCount == 0 && std::ranges::all_of(corners, inside)) return AddFan(texture, corners);

  polygon.assign(corners.begin(), corners.end());
  CutPolygon({{1, 0}, clip.min.x});
  CutPolygon({{-1, 0}, -clip.max.x});
  CutPolygon({{0, 1}, clip.min.y});
  CutPolygon({{0, -1}, -clip.max.y});
  for (std::size_t i = 0; i < state.cutCount; ++i) CutPolygon(state.cuts[i]);
  AddFan(texture, polygon);
}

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
    if (fromDepth * toDepth < 0)
      kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
  polygon.swap(kept);
}

void Batcher::AddFan(TextureId texture, std::span<const Vertex> corners) {
  if (corners.size() < 3) return;
  CountInBatch(texture, 3 * (corners.size() - 2));
  for (std::size_t i = 2; i < corners.size(); ++i)
    Append(std::array{corners[0], corners[i - 1], corners[i]});
}

}  // namespace vantor

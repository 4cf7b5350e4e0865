/*
 * Turns pictures, fills, glows, meshes and bands into coloured quads and triangles in screen space
 * and hands them to the batcher. A drawing call drops what has no area or lies outside the clip
 * (meshes and bands skip that test), then works out how much the picture is magnified, which
 * decides the raster asked of its source. `InLayers` then calls back once for the picture and once
 * more for a flash, and the callback places the geometry and premultiplies the colour. The
 * transform, alpha, clip and cuts are shared through `state`, so they must be set before the draw
 * that they are to affect.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/picture_source.h"

namespace vantor {
namespace {

using Look = PictureSource::Look;

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr float kMostTiles = 4096;

// Rects drawn mirrored have a negative size, so the sign is dropped.
float AreaOf(Vec2 size) { return std::abs(size.x * size.y); }

// The determinant of the two axes, without the sign that mirroring gives it: scaling by 2 along x
// and 3 along y gives 6.
float AreaScaleOf(const Affine& space) {
  return std::abs(space.x.x * space.y.y - space.x.y * space.y.x);
}

// The inverse of `FractionOf`: a fraction from 0.25 to 0.5 of a rect that spans 0 to 8 is 2 to 4.
Rect PartOf(const Rect& whole, const Rect& fraction) {
  return {whole.At(fraction.min), whole.At(fraction.max)};
}

/// Where `part` lies in `whole`, as fractions of it.
Rect FractionOf(const Rect& whole, const Rect& part) {
  // Divides by the size, so `whole` must have some extent both ways; callers rule out empty rects
  // first.
  return {(part.min - whole.min) / whole.Size(), (part.max - whole.min) / whole.Size()};
}

/// The size of a pixel of the borders. They keep their proportions, whatever the room.
float FitBorders(const Borders& borders, Vec2 natural, Vec2 room, float wanted) {
  const Vec2 both{borders.left + borders.right, borders.top + borders.bottom};
  // A picture that resizes one way only, such as a ribbon, is scaled by the other.
  if (both.y == 0) wanted = room.y / natural.y;
  if (both.x == 0) wanted = room.x / natural.x;
  // The borders on both sides must fit in the room together: 20 units of border in a room of 10
  // bring the scale down to 0.5, and the middle then has no width left.
  if (both.x > 0) wanted = std::min(wanted, room.x / both.x);
  if (both.y > 0) wanted = std::min(wanted, room.y / both.y);
  return wanted;
}

}  // namespace

void Painter::Clip(const Rect& rect) {
  // The clip only ever shrinks here, and it stays an upright rect: a turned one clips to its
  // bounds, not to its own edges.
  state.clip = state.clip.Intersection(state.toScreen.Bounds(rect));
}

// Keeps the side of the line through `point` that `inward` points to. The line's direction is
// transformed, not its normal, as uneven scaling would leave the normal askew. With x doubled and
// `inward` (1, 1), the line runs along (-2, 1) and its normal is (1, 2), where transforming
// `inward` itself would give (2, 1).
void Painter::Cut(Vec2 point, Vec2 inward) {
  const Vec2 along = state.toScreen.Direction({-inward.y, inward.x});
  Vec2 normal{along.y, -along.x};
  // A mirroring transform turns the perpendicular to the wrong side, so it is checked against the
  // transformed `inward`.
  if (glm::dot(normal, state.toScreen.Direction(inward)) < 0) normal = -normal;
  // The normal is not brought to length one; the offset is measured with the same normal, so the
  // two agree. `at` throws once there are more cuts than the array has room for.
  state.cuts.at(state.cutCount) = {normal, glm::dot(normal, state.toScreen.Point(point))};
  ++state.cutCount;
}

/// Calls `emit` for the picture and then, while it flashes, for the white shape that is added to
/// it.
template <class Emit>
void Painter::InLayers(Picture picture, float areaScale, const Paint& paint, Emit emit) {
  const float opacity = paint.colour.a * state.alpha;
  // Asked for by layer, so that no raster is looked up for a layer that is not laid.
  const auto rasterOf = [&](Look look) -> const Raster& {
    return picture ? picture.source->RasterFor(atlas, areaScale, look, opacity) : atlas.White();
  };
  InLayers(rasterOf, paint, emit);
}

// Splits the paint between two layers. A flash of 0.25 lays the picture at 0.75 of its colour and
// full alpha, then adds white at 0.25 of the alpha.
template <class RasterOf, class Emit>
void Painter::InLayers(RasterOf rasterOf, const Paint& paint, Emit emit) {
  const float alpha = paint.colour.a * state.alpha;
  if (alpha <= 0) return;
  const float flash = std::clamp(paint.flash, 0.f, 1.f);
  const float own = 1 - flash;
  // At full flash the picture's own colour is black. With the normal blend it is still laid, since
  // it must cover what is behind; with another blend it is skipped.
  if (own > 0 || paint.blend == Blend::Normal) {
    emit(rasterOf(paint.grey ? Look::Grey : Look::Plain),
         Colour{paint.colour.r * own, paint.colour.g * own, paint.colour.b * own, alpha},
         paint.blend);
  }
  if (flash > 0) emit(rasterOf(Look::White), kWhite.WithAlpha(alpha * flash), Blend::Additive);
}

void Painter::Draw(Picture picture, const Rect& rect, const Paint& paint) {
  if (picture) DrawWhole(state.toScreen, picture, rect, paint);
}

void Painter::Draw(Picture picture, const Rect& rect, const Affine& placement, const Paint& paint) {
  if (picture) DrawWhole(state.toScreen * placement, picture, rect, paint);
}

// Gives what `Draw` with a placement gives for paint without a flash, without going through the
// layers. A change to `DrawWhole` or `InLayers` must be made here as well, or the two will drift
// apart.
void Painter::DrawPlaced(Picture picture, const Rect& rect, const Affine& placement,
                         const Paint& paint) {
  // A flash adds a second layer, which is laid as anything else is.
  if (!(paint.flash <= 0)) return Draw(picture, rect, placement, paint);
  if (!picture) return;
  const Affine toScreen = state.toScreen * placement;
  const ScreenQuad quad(toScreen, rect);
  const float area = quad.Area();
  // Written as a negated test so that an area that is not a number is turned away too.
  if (!(area > 0 && state.clip.Overlaps(quad.bounds))) return;
  PictureSource& source = *picture.source;
  const float areaScale = area / AreaOf(source.size);
  // As `InLayers` lays a picture that does not flash: in its own colours, multiplied by one.
  const float alpha = paint.colour.a * state.alpha;
  if (alpha <= 0) return;
  const Raster& raster =
      source.RasterFor(atlas, areaScale, paint.grey ? Look::Grey : Look::Plain, alpha);
  const Rect part = PartOf(rect, raster.covers);
  const bool same = part.min == rect.min && part.max == rect.max;
  batcher.AddQuad(
      raster.texture, same ? quad : ScreenQuad(toScreen, part), raster.uv,
      Premultiplied({paint.colour.r, paint.colour.g, paint.colour.b, alpha}, paint.blend), state);
}

void Painter::Fill(const Rect& rect, const Paint& paint) {
  // With no picture, `InLayers` uses the atlas's white raster, which the paint then colours.
  DrawWhole(state.toScreen, {}, rect, paint);
}

void Painter::DrawWhole(const Affine& toScreen, Picture picture, const Rect& rect,
                        const Paint& paint) {
  const ScreenQuad quad(toScreen, rect);
  // As `IsVisible` has it, with the area kept for the raster's size.
  const float area = quad.Area();
  if (!(area > 0 && state.clip.Overlaps(quad.bounds))) return;
  // Screen area per unit of the picture's own area: a picture of 100 by 50 that covers 200 by 100
  // gives 4.
  const float areaScale = picture ? area / AreaOf(picture.source->size) : 1;
  InLayers(picture, areaScale, paint, [&](const Raster& raster, Colour colour, Blend blend) {
    // A raster nearly always covers the whole picture, and then lands where the picture does.
    const Rect part = PartOf(rect, raster.covers);
    const bool same = part.min == rect.min && part.max == rect.max;
    batcher.AddQuad(raster.texture, same ? quad : ScreenQuad(toScreen, part), raster.uv,
                    Premultiplied(colour, blend), state);
  });
}

void Painter::DrawPart(Picture picture, const Rect& part, const Rect& rect, const Paint& paint) {
  const ScreenQuad quad(state.toScreen, rect);
  // A part without area would make the scale below a division by zero.
  if (!picture || !IsVisible(quad) || AreaOf(part.Size()) == 0) return;
  // Measured against the part alone: half of a 100 by 100 picture over a screen area of 10000
  // gives 2, not 1.
  const float areaScale = quad.Area() / AreaOf(picture.Size() * part.Size());
  InLayers(picture, areaScale, paint, [&](const Raster& raster, Colour colour, Blend blend) {
    AddPart(raster, part, rect, Premultiplied(colour, blend));
  });
}

void Painter::DrawSliced(Picture picture, const Rect& rect, const Paint& paint, float borderScale) {
  if (!picture.IsSliced()) return Draw(picture, rect, paint);
  if (!IsVisible({state.toScreen, rect})) return;

  const Borders borders = picture.GetBorders();
  const Vec2 low{borders.left, borders.bottom};
  const Vec2 high{borders.right, borders.top};
  const Vec2 natural = picture.Size();
  const float scale = FitBorders(borders, natural, glm::abs(rect.Size()), borderScale);
  // In a mirrored rect `max` lies below `min`, and the sign makes the borders still run inwards
  // from both ends.
  const Vec2 step = glm::sign(rect.Size()) * scale;
  // Borders that meet leave no middle: a sliver between them is stretched instead.
  const Vec2 sliver = glm::max(0.1f - (natural - low - high), 0.f) / 2.f;
  // Four lines each way bound the nine cells. Borders of 10 and 10 in a picture 20 wide get a
  // sliver of 0.05 a side, so the middle runs from 0.4975 to 0.5025.
  const std::array from{kWhole.min, (low - sliver) / natural, 1.f - (high - sliver) / natural,
                        kWhole.max};
  const std::array to{rect.min, rect.min + low * step, rect.max - high * step, rect.max};
  const auto cell = [](const auto& lines, std::size_t x, std::size_t y) {
    return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
  };
  // The raster is sized for the borders' scale, even though the middle cells may be stretched
  // further.
  const float areaScale = AreaScaleOf(state.toScreen) * scale * scale;
  InLayers(picture, areaScale, paint, [&](const Raster& raster, Colour colour, Blend blend) {
    const Pixel pixel = Premultiplied(colour, blend);
    for (std::size_t y = 0; y < 3; ++y) {
      // A missing border makes cells without width or height, which `AddPart` drops.
      for (std::size_t x = 0; x < 3; ++x) AddPart(raster, cell(from, x, y), cell(to, x, y), pixel);
    }
  });
}

void Painter::DrawTiled(Picture picture, const Rect& rect, Vec2 tileSize, Vec2 scroll,
                        const Paint& paint) {
  if (!picture || !IsVisible({state.toScreen, rect})) return;
  // Counted in tiles. A scroll of 0.25 starts at 0.75, so a rect two tiles long spans 0.75 to 2.75
  // and touches three tiles, the first showing only its last quarter, on the first eighth of the
  // rect.
  const Vec2 start = glm::fract(-scroll);
  const Rect tiles{start, start + glm::abs(rect.Size() / tileSize)};
  // Too many tiles to lay one by one become a single stretched picture. The negated test also
  // catches the endless count that a tile size of zero gives, which would keep the loops below
  // from ending.
  if (!(AreaOf(glm::ceil(tiles.max)) <= kMostTiles)) return Draw(picture, rect, paint);

  const float areaScale = AreaScaleOf(state.toScreen) * AreaOf(tileSize / picture.Size());
  InLayers(picture, areaScale, paint, [&](const Raster& raster, Colour colour, Blend blend) {
    const Pixel pixel = Premultiplied(colour, blend);
    for (Vec2 tile; tile.y < tiles.max.y; ++tile.y) {
      for (tile.x = 0; tile.x < tiles.max.x; ++tile.x) {
        const Rect shown = tiles.Intersection({tile, tile + 1.f});
        AddPart(raster, {shown.min - tile, shown.max - tile},
                PartOf(rect, FractionOf(tiles, shown)), pixel);
      }
    }
  });
}

void Painter::DrawGlow(const Rect& rect, const Paint& paint) {
  const ScreenQuad quad(state.toScreen, rect);
  if (!IsVisible(quad)) return;
  // The look is ignored, so grey paint leaves a glow's raster as it is, and a flash adds the same
  // shape in white.
  const auto rasterOf = [this](Look) -> const Raster& { return atlas.Glow(); };
  InLayers(rasterOf, paint, [&](const Raster& raster, Colour colour, Blend blend) {
    batcher.AddQuad(raster.texture, quad, raster.uv, Premultiplied(colour, blend), state);
  });
}

void Painter::DrawMesh(Picture picture, Vec2 pictureSize, std::span<const MeshVertex> vertices,
                       std::span<const int> indices, const Paint& paint) {
  // A mesh has no rect to measure, so `pictureSize` tells how large the whole picture is in the
  // mesh's own space.
  const float areaScale =
      picture ? AreaScaleOf(state.toScreen) * AreaOf(pictureSize / picture.Size()) : 1;
  InLayers(picture, areaScale, paint, [&](const Raster& raster, Colour colour, Blend blend) {
    // Kept from mesh to mesh, so that placing one allocates nothing.
    thread_local std::vector<Vertex> placed;
    placed.resize(vertices.size());
    // Neighbouring corners often share their colour, as a trail's clear edges do, and each colour
    // is worked out to a pixel once for a run of them.
    Colour last = vertices.empty() ? Colour{} : vertices.front().colour;
    Pixel pixel = Premultiplied(colour * last, blend);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const MeshVertex& vertex = vertices[i];
      // Compares bytes, which is enough: equal colours with different bytes only cost one more
      // conversion.
      if (std::memcmp(&vertex.colour, &last, sizeof last) != 0) {
        last = vertex.colour;
        pixel = Premultiplied(colour * last, blend);
      }
      const Vec2 at = state.toScreen.Point(vertex.position);
      // Clamped so that a corner cannot reach past this raster's place in the texture.
      const Vec2 uv = raster.uv.At(glm::clamp(vertex.uv, 0.f, 1.f));
      placed[i] = {at.x, at.y, pixel, uv.x, uv.y};
    }
    // `placed` is overwritten by the next layer or mesh, so the batcher must be done with it on
    // return.
    batcher.AddTriangles(raster.texture, placed, indices, state);
  });
}

void Painter::DrawBand(std::span<const Vec2> corners, std::span<const Colour> spine, Colour edge,
                       const Paint& paint) {
  const std::size_t sections = spine.size();
  // Each section is three corners, edge, spine, edge; a band needs two sections to have any
  // length, and mismatched lists draw nothing.
  if (sections < 2 || corners.size() != 3 * sections) return;
  thread_local std::vector<int> indices;
  indices.clear();
  for (std::size_t stretch = 0; stretch + 1 < sections; ++stretch) {
    // Each stretch joins a section to the next, so its corners are numbered from that section's
    // first: the third stretch counts from 6.
    for (const int corner : kBandStretch) indices.push_back(static_cast<int>(3 * stretch) + corner);
  }
  InLayers(Picture{}, 1, paint, [&](const Raster& raster, Colour colour, Blend blend) {
    // As a mesh's corners would be placed: every edge shares one colour, and so one pixel.
    thread_local std::vector<Vertex> placed;
    placed.resize(corners.size());
    const Vec2 uv = raster.uv.At(glm::clamp(Vec2{}, 0.f, 1.f));
    const Pixel edgePixel = Premultiplied(colour * edge, blend);
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec2 at = state.toScreen.Point(corners[i]);
      // The middle corner of each three is the spine, so corner 7 takes the colour of section 2.
      const Pixel pixel = i % 3 == 1 ? Premultiplied(colour * spine[i / 3], blend) : edgePixel;
      placed[i] = {at.x, at.y, pixel, uv.x, uv.y};
    }
    batcher.AddTriangles(raster.texture, placed, indices, state);
  });
}

bool Painter::IsVisible(const ScreenQuad& quad) const {
  return quad.Area() > 0 && state.clip.Overlaps(quad.bounds);
}

// `part` is in fractions of the picture, and `rect` is where the whole of it would land. If the
// raster covers only 0.1 to 1, a part from 0 to 0.5 on a rect from 0 to 100 is drawn from 20 to
// 100.
void Painter::AddPart(const Raster& raster, const Rect& part, const Rect& rect, Pixel colour) {
  const Rect shown = part.Intersection(raster.covers);
  if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) return;
  // Neighbouring parts must share their edges exactly, so the usual case is left unrounded.
  const bool whole = shown.min == part.min && shown.max == part.max;
  const Rect placed = whole ? rect : PartOf(rect, FractionOf(part, shown));
  // The texture coordinates are taken relative to what the raster covers, not to the whole
  // picture, as `raster.uv` spans just that.
  batcher.AddQuad(raster.texture, {state.toScreen, placed},
                  PartOf(raster.uv, FractionOf(raster.covers, shown)), colour, state);
}

}  // namespace vantor

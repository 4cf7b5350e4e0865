/*
 * Draws a picture or a plain rectangle, cut down to its fill and optionally crossed by a band of
 * light. `Draw` picks the rectangle and the kind of fill; the fill methods set up cuts inside a
 * painter scope and then call `DrawWhole`, which adds the shine.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace vantor {
namespace {

/// The way a shine travels; its band leans across that.
constexpr Vec2 kShineDirection{0.9f, -0.436f};

/// A shine is a few bands on top of each other, which softens its edges.
struct ShineBand {
  /// As a share of the widest.
  float width;
  float alpha;
};
constexpr ShineBand kShineBands[] = {{1, 0.14f}, {0.7f, 0.16f}, {0.4f, 0.2f}};
constexpr float kShineHalfWidth = 0.3f;

Vec2 GrowthOf(FillMode mode) {
  // In the order of the first four `FillMode` values; the radial modes have no entry and must not
  // get here.
  constexpr Vec2 kDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  return kDirections[static_cast<int>(mode)];
}

}  // namespace

Image& Image::SetPicture(Picture value) {
  picture = value;
  return *this;
}

Image& Image::KeepAspect(bool on) {
  keepAspect = on;
  return *this;
}

Image& Image::SetBorderScale(float value) {
  borderScale = value;
  return *this;
}

Image& Image::SetNativeSize() {
  GetNode().SetSize(picture.Size());
  return *this;
}

Image& Image::SetFill(float value) {
  fill = std::clamp(value, 0.f, 1.f);
  return *this;
}

Image& Image::SetFillMode(FillMode value) {
  fillMode = value;
  return *this;
}

Image& Image::SetShine(float value) {
  shine = value;
  return *this;
}

void Image::Draw(Painter& painter) {
  if (fill <= 0 || (keepAspect && !picture)) return;
  const Rect box = GetNode().LocalRect();
  const Rect rect = keepAspect ? picture.FittedIn(box) : box;
  if (fill >= 1) {
    DrawWhole(painter, rect);
  } else if (fillMode == FillMode::Clockwise || fillMode == FillMode::CounterClockwise) {
    DrawRadialFill(painter, rect);
  } else {
    DrawLinearFill(painter, rect);
  }
}

void Image::DrawLinearFill(Painter& painter, const Rect& rect) const {
  const Painter::Scope scope(painter);
  const Vec2 growth = GrowthOf(fillMode);
  // The second argument points to the side that is kept. At width 200 and a fill of 0.25 from the
  // left, the cut lies 50 left of the centre, which leaves the left 50.
  painter.Cut(rect.Centre() + rect.Size() * growth * (fill - 0.5f), -growth);
  DrawWhole(painter, rect);
}

void Image::DrawRadialFill(Painter& painter, const Rect& rect) const {
  const float turn = fillMode == FillMode::Clockwise ? -1 : 1;
  const float degrees = fill * 360;
  // Two cuts bound at most half a circle.
  for (float from = 0; from < degrees; from += 180) {
    const Painter::Scope scope(painter);
    const float to = std::min(from + 180, degrees);
    // Each cut keeps a half-plane, and their overlap is the sector between `from` and `to`. A fill
    // of 0.75 takes two passes, 0 to 180 and 180 to 270 degrees.
    painter.Cut(rect.Centre(), DirectionOf(turn * (from + 90)));
    painter.Cut(rect.Centre(), DirectionOf(turn * (to - 90)));
    DrawWhole(painter, rect);
  }
}

void Image::DrawWhole(Painter& painter, const Rect& rect) const {
  DrawPicture(painter, rect, GetPaint());
  if (shine > 0 && shine < 1) DrawShine(painter, rect);
}

void Image::DrawShine(Painter& painter, const Rect& rect) const {
  // Half the rectangle's extent along the shine's direction. With a reach of 100 the band is 30 to
  // each side, and its middle travels from -130 to 130, so it starts and ends just outside.
  const float reach = glm::dot(rect.Size() / 2.f, glm::abs(kShineDirection));
  const float halfWidth = reach * kShineHalfWidth;
  const Vec2 middle = rect.Centre() + kShineDirection * (reach + halfWidth) * (2 * shine - 1);
  for (const ShineBand& band : kShineBands) {
    const Painter::Scope scope(painter);
    const Vec2 toEdge = kShineDirection * halfWidth * band.width;
    painter.Cut(middle - toEdge, kShineDirection);
    painter.Cut(middle + toEdge, -kShineDirection);
    DrawPicture(painter, rect, {.colour = kWhite.WithAlpha(Alpha() * band.alpha), .flash = 1});
  }
}

void Image::DrawPicture(Painter& painter, const Rect& rect, const Paint& paint) const {
  if (picture) {
    painter.DrawSliced(picture, rect, paint, borderScale);
  } else {
    painter.Fill(rect, paint);
  }
}

}  // namespace vantor

/*
 * Places a sprite or a light about its node's origin and hands the drawing to the painter, tiled,
 * sliced or as a glow.
 */
#include "engine/render/sprite.h"

#include "engine/render/screen.h"
#include "engine/time.h"

namespace vantor {

Vec2 Sprite::Size() const { return size ? *size : picture.Size() * kUnitsPerPixel; }

void Sprite::Draw(Painter& painter) {
  const Vec2 extent = Size();
  const Rect rect{-pivot * extent, (1.f - pivot) * extent};
  // The cut has to be set before the picture is drawn. A bar 2 wide, centred and filled to 0.25,
  // is cut at x = -0.5.
  if (fill < 1) painter.Cut(rect.At({fill, 0}), {-extent.x, 0});
  if (tileSize) {
    const Vec2 drift = scrollSpeed * static_cast<float>(Time::Now());
    painter.DrawTiled(picture, rect, *tileSize, scroll + drift, GetPaint());
  } else {
    painter.DrawSliced(picture, rect, GetPaint(), kUnitsPerPixel);
  }
}

Light::Light(Colour colour, float radius, int order) : radius(radius) {
  SetTint(colour);
  SetBlend(Blend::Additive);
  SetOrder(order);
}

void Light::Draw(Painter& painter) {
  painter.DrawGlow(Rect::Around({0, 0}, Vec2{2 * radius}), GetPaint());
}

}  // namespace vantor

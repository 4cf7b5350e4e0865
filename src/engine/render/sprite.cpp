#include "engine/render/sprite.h"

#include <vector>

#include "engine/render/screen.h"
#include "engine/time.h"

namespace vantor {
namespace {

struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;
};

/// Rings of radius up to 1, fading smoothly to nothing.
Mesh MakeLightPool() {
  constexpr int kSpokes = 24;
  constexpr int kRings = 6;
  Mesh mesh;
  for (int ring = 0; ring <= kRings; ++ring) {
    const float radius = static_cast<float>(ring) / kRings;
    const Colour colour = kWhite.WithAlpha(glm::smoothstep(0.f, 1.f, 1 - radius));
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
      const Vec2 direction = DirectionOf(360.f * static_cast<float>(spoke) / kSpokes);
      mesh.vertices.push_back({direction * radius, {}, colour});
      if (ring == kRings) continue;
      const int a = ring * kSpokes + spoke;
      const int b = ring * kSpokes + (spoke + 1) % kSpokes;
      mesh.indices.insert(mesh.indices.end(), {a, a + kSpokes, b + kSpokes, a, b + kSpokes, b});
    }
  }
  return mesh;
}

}  // namespace

Vec2 Sprite::Size() const { return size ? *size : picture.Size() * kUnitsPerPixel; }

void Sprite::Draw(Painter& painter) {
  const Vec2 extent = Size();
  const Rect rect{-pivot * extent, (1.f - pivot) * extent};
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
  static const Mesh kPool = MakeLightPool();
  painter.Transform({{radius, 0}, {0, radius}});
  painter.DrawMesh({}, {}, kPool.vertices, kPool.indices, GetPaint());
}

}  // namespace vantor

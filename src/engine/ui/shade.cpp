#include "engine/ui/shade.h"

#include <algorithm>
#include <vector>

#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace vantor {
namespace {

constexpr int kStepsPerCorner = 16;
/// In world units, like the next two.
constexpr float kSoftEdge = 0.14f;
constexpr float kSquareCornerRadius = 0.24f;
/// Further than any point of the screen is from any other.
constexpr float kBeyondScreen = 30;

/// From each point of the hole's rim: the point itself, clear; the end of the soft edge; and a
/// point beyond the screen.
constexpr int kVerticesPerSpoke = 3;

std::vector<MeshVertex> SpokesAround(const Rect& rect, HoleShape shape) {
  const Vec2 half = rect.Size() / 2.f;
  const Vec2 radius = shape == HoleShape::Circle ? half : glm::min(half, kSquareCornerRadius);
  std::vector<MeshVertex> vertices;
  for (float quarter = 0; quarter < 360; quarter += 90) {
    const Vec2 hub = rect.Centre() + (half - radius) * glm::sign(DirectionOf(quarter + 45));
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      const Vec2 outward = DirectionOf(quarter + 90.f * static_cast<float>(step) / kStepsPerCorner);
      const Vec2 rim = hub + outward * radius;
      vertices.push_back({rim, {}, kWhite.WithAlpha(0)});
      vertices.push_back({rim + outward * kSoftEdge, {}, kWhite});
      vertices.push_back({rim + outward * kBeyondScreen, {}, kWhite});
    }
  }
  return vertices;
}

std::vector<int> JoinSpokes(int vertexCount) {
  std::vector<int> indices;
  for (int here = 0; here < vertexCount; ++here) {
    if (here % kVerticesPerSpoke == kVerticesPerSpoke - 1) continue;
    const int next = (here + kVerticesPerSpoke) % vertexCount;
    indices.insert(indices.end(), {here, here + 1, next + 1, here, next + 1, next});
  }
  return indices;
}

}  // namespace

void Shade::Draw(Painter& painter) {
  const Painter::Scope scope(painter);
  painter.UseWorldSpace();
  const auto holes = GetNode().GetAllInChildren<Hole>();
  const auto hole = std::ranges::find_if(holes, &Hole::IsLive);
  if (hole == holes.end()) return painter.Fill(kScreenInWorld, GetPaint());

  const auto vertices = SpokesAround((*hole)->GetNode().WorldRect(), (*hole)->shape);
  painter.DrawMesh({}, {}, vertices, JoinSpokes(static_cast<int>(vertices.size())), GetPaint());
}

}  // namespace vantor

/*
 * Builds a rounded rectangle as a triangle fan round its centre and, if double-sided, a second fan
 * wound the other way. `UpdateMesh` rebuilds both from the public fields, so a changed shape field
 * shows only after another call, and `Draw` picks one face from the stored triangles.
 * `frontIndices` marks where the front's triangles end and has to match the mesh.
 */
#include "foundations/decor/rounded_quad_mesh.h"

#include <algorithm>
#include <array>

#include "engine/scene/node.h"

namespace vantor {
namespace {

/// The corners, clockwise from the top left, as directions from the centre.
constexpr std::array<Vec2, 4> kCorners = {{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};

/// Shrinks two neighbouring radii alike, until both fit the side that they share.
void FitSide(float side, float& first, float& second) {
  // Also keeps two zero radii from reaching the division. With a side of 10, radii of 8 and 12 are
  // halved to 4 and 6.
  if (side >= first + second) return;
  const float shrink = side / (first + second);
  first *= shrink;
  second *= shrink;
}

/// In units, in the order of `kCorners`.
std::array<float, 4> RadiiOf(const RoundedQuadMesh& quad) {
  const Vec2 size = quad.rect.Size();
  std::array radii = {quad.RoundTopLeft, quad.RoundTopRight, quad.RoundBottomRight,
                      quad.RoundBottomLeft};
  for (float& radius : radii) {
    // The sum is clamped, so a negative corner value can sharpen one corner but not turn it inside
    // out. As a percentage, 0.5 on a 1 by 1 quad gives a radius of 0.25.
    radius = std::max(0.f, radius + quad.RoundEdges);
    if (quad.UsePercentage) radius = std::min(radius, 1.f) * std::min(size.x, size.y) / 2;
  }
  auto& [topLeft, topRight, bottomRight, bottomLeft] = radii;
  // Fitting only ever shrinks a radius, so a later side cannot spoil one that already fits.
  FitSide(size.x, topLeft, topRight);
  FitSide(size.x, bottomLeft, bottomRight);
  FitSide(size.y, topLeft, bottomLeft);
  FitSide(size.y, topRight, bottomRight);
  return radii;
}

}  // namespace

const RoundedQuadMesh::Mesh& RoundedQuadMesh::UpdateMesh() {
  // An arc needs both its ends, and the step below divides by the count less one.
  CornerVertexCount = std::max(CornerVertexCount, 2);
  mesh.vertices.clear();
  mesh.triangles.clear();
  const auto add = [this](Vec2 offset) {
    const Vec2 uv = CreateUV ? offset / rect.Size() + 0.5f : Vec2{0, 0};
    mesh.vertices.push_back({(rect.Centre() + offset) * Scale, uv, kWhite});
  };

  add({0, 0});
  const auto radii = RadiiOf(*this);
  for (std::size_t corner = 0; corner < kCorners.size(); ++corner) {
    const Vec2 hub = kCorners[corner] * (rect.Size() / 2.f - radii[corner]);
    for (int i = 0; i < CornerVertexCount; ++i) {
      const float along = static_cast<float>(i) / static_cast<float>(CornerVertexCount - 1);
      // Each arc turns clockwise by 90 degrees from where the last one stopped: corner 0 goes from
      // pointing left to pointing up, corner 1 from up to right.
      add(hub + Rotated({-radii[corner], 0}, -90 * (static_cast<float>(corner) + along)));
    }
  }
  CloseFan(0);
  frontIndices = mesh.triangles.size();
  if (!DoubleSided) return mesh;

  const std::size_t front = mesh.vertices.size();
  for (std::size_t i = 0; i < front; ++i) {
    // Keeps the centre first and reverses the rim, which flips the winding: of 33 vertices it
    // takes 0, 32, 31 and so on down to 1.
    MeshVertex back = mesh.vertices[(front - i) % front];
    if (FlipBackFaceUV) back.uv.x = 1 - back.uv.x;
    mesh.vertices.push_back(back);
  }
  CloseFan(static_cast<int>(front));
  return mesh;
}

void RoundedQuadMesh::CloseFan(int centre) {
  // Counts every vertex after `centre`, so the fan must be closed before others are added. The
  // modulo joins the last rim vertex to the first.
  const int rim = static_cast<int>(mesh.vertices.size()) - centre - 1;
  for (int i = 0; i < rim; ++i) {
    mesh.triangles.insert(mesh.triangles.end(),
                          {centre, centre + 1 + i, centre + 1 + (i + 1) % rim});
  }
}

void RoundedQuadMesh::Draw(Painter& painter) {
  // On a flat screen, a node shows its back when it is mirrored.
  const Vec2 scale = GetNode().WorldScale();
  const std::span<const int> all = mesh.triangles;
  // Mirroring on both axes is a half turn and still shows the front. Without `DoubleSided` the
  // back span is empty.
  const auto face = scale.x * scale.y < 0 ? all.subspan(frontIndices) : all.first(frontIndices);
  painter.DrawMesh(picture, rect.Size() * Scale, mesh.vertices, face, GetPaint());
}

}  // namespace vantor

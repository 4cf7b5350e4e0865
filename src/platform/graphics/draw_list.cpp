/*
 * Makes room for a frame's corners and works out the triangle indices of a batch, from a table
 * shared by batches of quads alone or from a buffer rewritten for each batch with meshes.
 */
#include "platform/graphics/draw_list.h"

#include <algorithm>

namespace vantor {

// The maximum also covers the first call, when doubling an empty room gives nothing. Growing can
// move the corners, so pointers from earlier Extend calls must not be kept.
void VertexList::Grow(std::size_t count) {
  // Doubling keeps the copies few while the first frames find how much room they need.
  room.resize(std::max(2 * room.size(), used + count));
}

void AddQuadTriangles(std::vector<int>& indices, int first, std::size_t quads) {
  for (std::size_t quad = 0; quad < quads; ++quad, first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
}

std::span<const int> TrianglesOf(const DrawList& list, const Batch& batch, std::vector<int>& quads,
                                 std::vector<int>& mixed) {
  if (batch.meshCount == 0) {
    const std::size_t count = batch.vertexCount / 4;
    const std::size_t known = quads.size() / 6;
    // The table is only ever extended. With 10 quads known and 12 wanted, two are added, starting
    // at corner 40.
    if (known < count) AddQuadTriangles(quads, static_cast<int>(4 * known), count - known);
    return std::span(quads).first(6 * count);
  }
  // Quads up to each mesh, the mesh, and quads after the last.
  mixed.clear();
  std::size_t done = 0;
  const auto quadsUpTo = [&](std::size_t corner) {
    AddQuadTriangles(mixed, static_cast<int>(done), (corner - done) / 4);
    done = corner;
  };
  // Meshes must come in the order of their corners, without overlap, and with whole quads between
  // them. After one quad, a mesh's index 2 becomes 4 + 2 = 6.
  for (std::size_t i = batch.firstMesh; i < batch.firstMesh + batch.meshCount; ++i) {
    const Mesh& mesh = list.meshes[i];
    quadsUpTo(mesh.firstVertex - batch.firstVertex);
    const auto first = static_cast<int>(done);
    for (std::size_t k = mesh.firstIndex; k < mesh.firstIndex + mesh.indexCount; ++k) {
      mixed.push_back(first + list.indices[k]);
    }
    done += mesh.vertexCount;
  }
  quadsUpTo(batch.vertexCount);
  return mixed;
}

}  // namespace vantor

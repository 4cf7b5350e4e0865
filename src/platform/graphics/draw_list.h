#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace vantor {

using TextureId = int;

/// A corner of a triangle, in pixels from the top left of the logical screen.
struct Vertex {
  float x;
  float y;
  Pixel colour;
  float u;
  float v;
};

/// The corners of a frame, tens of thousands added a few at a time. The room stays from frame to
/// frame, so that each corner is written once, in its place, with nothing to clear it first.
class VertexList {
 public:
  /// Room for that many more at the end, for the caller to fill.
  Vertex* Extend(std::size_t count) {
    if (room.size() - used < count) Grow(count);
    Vertex* start = room.data() + used;
    used += count;
    return start;
  }
  void clear() { used = 0; }

  std::size_t size() const { return used; }
  bool empty() const { return used == 0; }
  const Vertex& operator[](std::size_t index) const { return room[index]; }
  const Vertex& back() const { return room[used - 1]; }
  const Vertex* begin() const { return room.data(); }
  const Vertex* end() const { return room.data() + used; }

 private:
  void Grow(std::size_t count);

  std::vector<Vertex> room;
  std::size_t used = 0;
};

/// A run of triangles that share a texture: one call to the graphics card. Nearly all of them are
/// quads, four corners to each, drawn as the triangles (0, 1, 2) and (0, 2, 3) of each four; the
/// batch's meshes, if any, lie among them.
struct Batch {
  TextureId texture = 0;
  std::size_t firstVertex = 0;
  std::size_t vertexCount = 0;
  /// Its meshes, in the list's `meshes`.
  std::size_t firstMesh = 0;
  std::size_t meshCount = 0;
};

/// Corners in a batch that are not quads, drawn by triangles that they list.
struct Mesh {
  std::size_t firstVertex = 0;
  std::size_t vertexCount = 0;
  /// In the list's `indices`, three corners to each triangle, counted from the mesh's first.
  std::size_t firstIndex = 0;
  std::size_t indexCount = 0;
};

/// Adds the triangles of `quads` quads, the first of them from corner `first`: (first, first + 1,
/// first + 2) and (first, first + 2, first + 3), then the same from `first + 4`, and so on.
void AddQuadTriangles(std::vector<int>& indices, int first, std::size_t quads);

struct TextureChange {
  enum class Kind { Create, Write, Destroy };

  Kind kind = Kind::Create;
  TextureId texture = 0;
  /// The size of a new texture, or the place of what is written.
  PixelBox box;
  Bitmap bitmap;
};

struct DrawList;

/// The triangles that draw a batch, three corners to each, counted from its first corner. Those of
/// a batch of quads alone are the start of `quads`, which grows to hold them; those of a batch with
/// meshes are written in `mixed`.
std::span<const int> TrianglesOf(const DrawList& list, const Batch& batch, std::vector<int>& quads,
                                 std::vector<int>& mixed);

/// One frame as plain data, which can be made and measured with no graphics card.
struct DrawList {
  /// The logical screen.
  int width = 0;
  int height = 0;
  Pixel background;
  /// They pile up from frame to frame until a display takes them.
  std::vector<TextureChange> textureChanges;
  VertexList vertices;
  std::vector<Batch> batches;
  std::vector<Mesh> meshes;
  std::vector<int> indices;
};

}  // namespace vantor

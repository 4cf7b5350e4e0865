#pragma once

#include <cstddef>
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

/// A run of triangles that share a texture: one call to the graphics card.
struct Batch {
  TextureId texture = 0;
  std::size_t firstVertex = 0;
  std::size_t vertexCount = 0;
};

struct TextureChange {
  enum class Kind { Create, Write, Destroy };

  Kind kind = Kind::Create;
  TextureId texture = 0;
  /// The size of a new texture, or the place of what is written.
  PixelBox box;
  Bitmap bitmap;
};

/// One frame as plain data, which can be made and measured with no graphics card.
struct DrawList {
  /// The logical screen.
  int width = 0;
  int height = 0;
  Pixel background;
  /// They pile up from frame to frame until a display takes them.
  std::vector<TextureChange> textureChanges;
  /// Three to a triangle.
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace vantor

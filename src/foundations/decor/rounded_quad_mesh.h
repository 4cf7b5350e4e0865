#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace vantor {

/// A flat rectangle with rounded corners, in a picture or in plain colour.
class RoundedQuadMesh : public Drawable {
 public:
  /// A fan round vertex 0, whose rim runs clockwise from the left side; then the back face's fan.
  struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;
  };

  /// Added to the radius of every corner.
  float RoundEdges = 0.5f;
  float RoundTopLeft = 0;
  float RoundTopRight = 0;
  float RoundBottomLeft = 0;
  float RoundBottomRight = 0;
  /// Radii are fractions of half the shorter side, instead of units.
  bool UsePercentage = true;
  Rect rect{{-0.5f, -0.5f}, {0.5f, 0.5f}};
  float Scale = 1;
  int CornerVertexCount = 8;
  bool CreateUV = true;
  bool FlipBackFaceUV = false;
  bool DoubleSided = false;
  /// Rebuilds it every frame.
  bool AutoUpdate = false;
  Picture picture;

  const Mesh& UpdateMesh();

  void Start() override { UpdateMesh(); }
  void Update() override {
    if (AutoUpdate) UpdateMesh();
  }
  void Draw(Painter& painter) override;

 private:
  /// Makes a fan of the vertices from `centre` to the last.
  void CloseFan(int centre);

  Mesh mesh;
  std::size_t frontIndices = 0;
};

}  // namespace vantor

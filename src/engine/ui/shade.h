#pragma once

#include "engine/render/drawable.h"

namespace vantor {

enum class HoleShape { Circle, Square };

/// Cuts its node's rectangle out of the `Shade` above it, with a soft edge. Move, size, scale and
/// switch the node as any other.
class Hole final : public Cloneable<Hole> {
 public:
  explicit Hole(HoleShape shape = HoleShape::Circle) : shape(shape) {}

  HoleShape shape;
};

/// Dims the whole screen, except for the first live `Hole` under its node. It takes no touches.
class Shade final : public Cloneable<Shade, Drawable> {
 public:
  explicit Shade(Colour tint = kBlack.WithAlpha(0.75f)) { SetTint(tint); }

  void Draw(Painter& painter) override;
};

}  // namespace vantor

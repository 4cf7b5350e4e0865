#pragma once

#include <optional>

#include "engine/render/drawable.h"

namespace vantor {

/// A picture in the world, measured in its node's units. A sliced picture keeps its borders.
class Sprite final : public Cloneable<Sprite, Drawable> {
 public:
  explicit Sprite(Picture picture = {}, int order = 0) : picture(picture) { SetOrder(order); }
  Sprite(Picture picture, Vec2 size, int order = 0) : Sprite(picture, order) { SetSize(size); }

  Picture GetPicture() const { return picture; }
  void SetPicture(Picture value) { picture = value; }
  /// A hundredth of the picture's pixels until it is set. A negative side mirrors it.
  Vec2 Size() const;
  void SetSize(Vec2 value) { size = value; }
  /// The fraction of it that lies on the node: its centre unless told otherwise.
  void SetPivot(Vec2 value) { pivot = value; }
  /// Shows only this fraction of its width, from the left: a bar.
  float Fill() const { return fill; }
  void SetFill(float value) { fill = glm::clamp(value, 0.f, 1.f); }

  /// Repeats the picture at this size instead of stretching it.
  void SetTileSize(Vec2 value) { tileSize = value; }
  /// Slides the repeating picture along, in tiles, right and up.
  Vec2 Scroll() const { return scroll; }
  void SetScroll(Vec2 tiles) { scroll = tiles; }
  /// Slides it on by itself, in tiles a second.
  void SetScrollSpeed(Vec2 value) { scrollSpeed = value; }

  void Draw(Painter& painter) override;

 private:
  Picture picture;
  std::optional<Vec2> size;
  std::optional<Vec2> tileSize;
  Vec2 pivot{0.5f, 0.5f};
  Vec2 scroll;
  Vec2 scrollSpeed;
  float fill = 1;
};

/// A soft pool of coloured light, added to whatever is drawn before it.
class Light final : public Cloneable<Light, Drawable> {
 public:
  explicit Light(Colour colour = kWhite, float radius = 1, int order = 0);

  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value; }

  void Draw(Painter& painter) override;

 private:
  float radius;
};

}  // namespace vantor

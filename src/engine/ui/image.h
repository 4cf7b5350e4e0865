#pragma once

#include "engine/render/drawable.h"

namespace vantor {

/// How an image that is not full is cut short. The radial ones start at the top.
enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A picture stretched over its node's rectangle, or plain colour if it has none. A sliced picture
/// keeps its borders. It takes no touches. Setters chain.
class Image final : public Cloneable<Image, Drawable> {
 public:
  explicit Image(Picture picture = {}, Colour tint = kWhite) : picture(picture) { SetTint(tint); }

  Picture GetPicture() const { return picture; }
  Image& SetPicture(Picture value);
  /// Fits the picture inside the rectangle instead of stretching it. Such an image is an icon: with
  /// no picture it shows nothing.
  Image& KeepAspect(bool on = true);
  /// Canvas units to one pixel of a sliced picture's borders.
  Image& SetBorderScale(float value);
  /// Gives the node the picture's own size.
  Image& SetNativeSize();

  /// From 0 to 1; values beyond are clamped.
  float Fill() const { return fill; }
  Image& SetFill(float value);
  Image& SetFillMode(FillMode value);

  /// How far a band of light has crossed the picture. At 0 and at 1 it is out of sight.
  float Shine() const { return shine; }
  Image& SetShine(float value);

  void Draw(Painter& painter) override;

 private:
  void DrawLinearFill(Painter& painter, const Rect& rect) const;
  void DrawRadialFill(Painter& painter, const Rect& rect) const;
  void DrawWhole(Painter& painter, const Rect& rect) const;
  void DrawShine(Painter& painter, const Rect& rect) const;
  void DrawPicture(Painter& painter, const Rect& rect, const Paint& paint) const;

  Picture picture;
  bool keepAspect = false;
  float borderScale = 1;
  float fill = 1;
  FillMode fillMode = FillMode::FromLeft;
  float shine = 0;
};

}  // namespace vantor

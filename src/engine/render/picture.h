#pragma once

#include <string>
#include <string_view>

#include "engine/math/geometry.h"

namespace vantor {

struct PictureSource;

/// The edges of a resizable picture that keep their size, in its own pixels.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// A drawing, named by its path under `assets/art/` without ".svg". A handle is one pointer, good
/// for as long as the engine that made it runs; no pixels are made until it is first drawn.
class Picture {
 public:
  Picture() = default;
  /// An empty name gives no picture; so does a name with no file, which is logged as an error.
  Picture(std::string_view name);
  Picture(const char* name) : Picture(std::string_view(name)) {}
  Picture(const std::string& name) : Picture(std::string_view(name)) {}

  /// One top-level group of a drawing. It keeps the size of the whole and its own place in it.
  static Picture Piece(std::string_view name, std::string_view groupId);
  static bool Exists(std::string_view name);

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Picture&) const = default;

  /// Empty for no picture.
  std::string_view Name() const;
  /// In its own pixels, each of which is a canvas unit or a hundredth of a world unit.
  Vec2 Size() const;
  /// From the root's `data-slice="left top right bottom"`.
  Borders GetBorders() const;
  bool IsSliced() const;
  /// The largest rectangle of its proportions that is centred in `box`.
  Rect FittedIn(const Rect& box) const;

 private:
  friend class Painter;
  PictureSource* source = nullptr;
};

}  // namespace vantor

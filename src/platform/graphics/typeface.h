#pragma once

#include <memory>

#include "platform/graphics/bitmap.h"

namespace vantor {

/// A character's coverage, as alpha, and where the left end of its baseline lies in it.
struct GlyphImage {
  Bitmap bitmap;
  int penX = 0;
  int penY = 0;
};

/// The game's letters at one large size, with a plainer face for the symbols that they lack.
/// Lengths are pixels at that size.
class Typeface {
 public:
  static constexpr int kEmPixels = 128;

  /// Throws a one-line reason if a font file is missing.
  Typeface();
  ~Typeface();

  int Advance(char32_t code) const;
  /// What to add to the advance of `left` when `right` follows it.
  int Kerning(char32_t left, char32_t right) const;
  int CapHeight() const;
  GlyphImage Render(char32_t code) const;

 private:
  struct Faces;
  std::unique_ptr<Faces> faces;
};

}  // namespace vantor

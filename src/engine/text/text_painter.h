#pragma once

#include <span>

#include "engine/render/painter.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace vantor {

/// Draws characters where a layout has put them, one layer at a time, so that no outline falls on
/// a neighbouring letter.
class TextPainter {
 public:
  TextPainter(Painter& painter, std::span<const RichCharacter> text, const TextLayout& layout)
      : painter(painter), text(text), layout(layout) {}

  /// False when all of the text is off the screen or masked.
  bool IsVisible() const;
  void DrawOutlines(Colour colour);
  /// A colour tag takes the place of the paint's colour, but not of its alpha.
  void DrawLetters(const Paint& paint);
  void DrawSprites(std::span<const Picture> sheet, const Paint& paint);

 private:
  void DrawGlyph(std::size_t index, Font::Layer layer, Pixel colour);

  Painter& painter;
  std::span<const RichCharacter> text;
  const TextLayout& layout;
  Font& font = Font::Current();
};

}  // namespace vantor

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/painter.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace vantor {

/// What a text's letters were last drawn from: for each, the rasters found at its last size and
/// where they land in the text's pixels. A frame then looks again only for a letter whose size
/// changed or whose raster had to give way. It must be cleared when the text or its layout changes.
class GlyphRun {
 public:
  void Clear();

 private:
  friend class TextPainter;

  static constexpr int kNoLevel = -1;

  struct Layer {
    /// Nowhere until found, and again once it must be looked for afresh.
    RasterHold hold;
    TextureId texture = 0;
    Rect uv;
    Rect rect;
  };

  struct Glyph {
    std::size_t index = 0;
    int level = kNoLevel;
    std::array<Layer, static_cast<std::size_t>(Font::Layer::Count)> layers;
  };

  /// The printed characters of the first `covered`, in the order of the text.
  std::vector<Glyph> glyphs;
  std::size_t covered = 0;
  const Atlas* atlas = nullptr;
};

/// Draws characters where a layout has put them, one layer at a time, so that no outline falls on
/// a neighbouring letter.
class TextPainter {
 public:
  TextPainter(Painter& painter, std::span<const RichCharacter> text, const TextLayout& layout,
              GlyphRun& run);

  /// False when all of the text is off the screen or masked.
  bool IsVisible() const;
  void DrawOutlines(Colour colour);
  /// A colour tag takes the place of the paint's colour, but not of its alpha.
  void DrawLetters(const Paint& paint);
  void DrawSprites(std::span<const Picture> sheet, const Paint& paint);

 private:
  template <class ColourOf>
  void DrawLayer(Font::Layer layer, ColourOf colourOf);
  void Find(GlyphRun::Glyph& glyph, Font::Layer layer);

  Painter& painter;
  std::span<const RichCharacter> text;
  const TextLayout& layout;
  GlyphRun& run;
  Font& font = Font::Current();
};

}  // namespace vantor

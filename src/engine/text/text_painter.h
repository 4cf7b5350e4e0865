#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/painter.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace vantor {

/// What a text's letters were last drawn from: for each, the rasters found at its last size and
/// where they land in the text's pixels. A frame then looks again only for a letter whose size
/// changed or whose raster had to give way. The whole text is also kept, to be written again as it
/// stands while it keeps its size step and its rasters. It must be cleared when the text or its
/// layout changes.
class GlyphRun {
 public:
  void Clear();

 private:
  friend class TextPainter;

  static constexpr int kNoLevel = -1;
  static constexpr std::size_t kLayers = static_cast<std::size_t>(Font::Layer::Count);
  /// Room for the cells of eight rasters, more than a number's letters and outlines are seen to
  /// spread over. A text whose rasters lie in more is drawn letter by letter, as right and slower.
  static constexpr std::size_t kMostCells = 8;
  static constexpr std::size_t kMostTints = 8;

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
    std::array<Layer, kLayers> layers;
  };

  /// A letter as kept. Its tint is 0 for the paint's own colour, or one past the place of its
  /// tagged colour in `tints`.
  struct Quad {
    Rect rect;
    Rect uv;
    TextureId texture = 0;
    std::uint32_t tint = 0;
  };

  /// An atlas cell and its stamp, in half the room of a hold: a frame reads every one of them.
  struct Cell {
    std::uint32_t cell = 0;
    std::uint32_t stamp = 0;
  };

  /// The text as it was last drawn letter by letter: every letter at one size step, and found in
  /// the atlas.
  struct Sheet {
    /// The outlines, if they were found too, then the letters.
    std::vector<Quad> quads;
    /// Holds every quad, in the text's pixels; so does the layout's reach, nearly always.
    Rect bounds;
    bool withinReach = false;
    /// The texture of every quad, when they share one.
    TextureId texture = 0;
    bool oneTexture = false;
    std::uint8_t cellCount = 0;
    /// The step that it was drawn at, none while not kept, and the one size of its letters.
    int level = kNoLevel;
    float size = 0;
    std::size_t outlines = 0;
    /// How many characters were shown.
    std::size_t shown = 0;
    /// The atlas cells that its rasters lie in, each once: while they all stay, so do the rasters.
    std::array<Cell, kMostCells> cells;

    /// Adds the cell of a raster found this frame; false if it is held nowhere, or too many are.
    bool Holds(const RasterHold& hold);
  };

  /// A colour as last worked out, and what from: a number keeps its colour and its fade over most
  /// frames of its life.
  struct OutlineInk {
    Colour colour;
    float alpha = 0;
    Pixel pixel;
    bool known = false;
  };
  struct LetterInk {
    Paint paint;
    float alpha = 0;
    Pixel pixel;
    bool known = false;
  };

  /// 0 for the paint's own colour, else one past the place of the character's among `tints`; none
  /// when there are too many.
  std::optional<std::uint32_t> TintOf(const RichCharacter& character);

  /// The printed characters of the first `covered`, in the order of the text.
  std::vector<Glyph> glyphs;
  std::size_t covered = 0;
  const Atlas* atlas = nullptr;
  /// The colours that tags give the kept letters, each once.
  std::vector<Colour> tints;
  Sheet sheet;
  OutlineInk outlineInk;
  LetterInk letterInk;
};

/// Draws characters where a layout has put them, one layer at a time, so that no outline falls on
/// a neighbouring letter.
class TextPainter {
 public:
  TextPainter(Painter& painter, std::span<const RichCharacter> text, const TextLayout& layout,
              GlyphRun& run);

  /// False when all of the text is off the screen or masked. Asked first.
  bool IsVisible();
  void DrawOutlines(Colour colour);
  /// A colour tag takes the place of the paint's colour, but not of its alpha.
  void DrawLetters(const Paint& paint);
  void DrawSprites(std::span<const Picture> sheet, const Paint& paint);

 private:
  template <class ColourOf>
  void DrawLayer(Font::Layer layer, ColourOf colourOf);
  void Find(GlyphRun::Glyph& glyph, Font::Layer layer);
  /// The text as kept, if this frame may write it again as it stands: at the same size step, and
  /// with each of its rasters still in its cell. Asked once a frame.
  const GlyphRun::Sheet* Kept();
  /// `pixels` holds the colour of each tint.
  void DrawQuads(std::span<const GlyphRun::Quad> quads, std::span<const Pixel> pixels);
  /// Whether every quad of the kept sheet goes in whole: then they take their room at once.
  bool FitsWhole(const GlyphRun::Sheet& sheet) const;
  /// Keeps the text as this frame drew it, if every letter was found at that step.
  void KeepSheet(int level);
  /// How much larger an area of the text is on the screen.
  float AreaScale() const;

  Painter& painter;
  std::span<const RichCharacter> text;
  const TextLayout& layout;
  GlyphRun& run;
  enum class Keeping : std::uint8_t { Unasked, Kept, NotKept };
  Keeping keeping = Keeping::Unasked;
  /// Whether the kept sheet goes in whole.
  bool whole = false;
  /// The bounds of the layout's reach on the screen, once `IsVisible` has placed it.
  Rect reachOnScreen;
  bool reachPlaced = false;
};

}  // namespace vantor

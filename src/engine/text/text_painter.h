#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/painter.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace vantor {

/// The sheets of kept texts, each written again as it stands while its letters keep their size
/// step and their rasters stay in their cells. Texts set alike share one: the battle's numbers come
/// in a few texts and sizes, and a new one finds its letters placed by an older one. It holds a
/// fixed number, and a new sheet takes the place of one not drawn this frame among the few that
/// its likeness may lie in; when none is free, that text is drawn letter by letter, as right and
/// slower.
class SheetShelf {
 public:
  SheetShelf();

  /// The running engine's.
  static SheetShelf& Current();

  /// While closed, nothing is written as kept: every text is drawn letter by letter.
  void SetOpen(bool on);
  /// Whether kept quads are written in the three-operand steps where the processor has them, as
  /// they are unless told otherwise; each way writes the same.
  void SetWideWrites(bool on);
  /// Once in a while, lets go of the sheets, and their room, of texts not drawn for a minute's
  /// frames: those of a battle that has ended would otherwise stay for the rest of the sitting.
  void LetGoUnused();
  /// How many sheets are kept.
  std::size_t Held() const;

 private:
  friend class GlyphRun;
  friend class TextPainter;

  static constexpr std::size_t kSheets = 512;
  /// The places that a likeness may lie in, from the one that its hash names.
  static constexpr std::size_t kPlacesToLook = 8;
  /// Room for the cells of eight rasters, more than a number's letters and outlines are seen to
  /// spread over. A text whose rasters lie in more is drawn letter by letter, as right and slower.
  static constexpr std::size_t kMostCells = 8;
  static constexpr std::size_t kMostTints = 8;
  static constexpr int kNoLevel = -1;
  /// How long a sheet not drawn is kept, and how often the shelf looks for such, in frames.
  static constexpr std::int64_t kUnusedFrames = 60 * 60;
  static constexpr std::int64_t kLookedEvery = 60;

  /// Where a text's sheet lies: it is that text's while the place keeps its stamp.
  struct Place {
    static constexpr std::uint32_t kNowhere = kSheets;
    std::uint32_t index = kNowhere;
    std::uint32_t stamp = 0;
  };

  /// A letter as kept. Its tint is 0 for the paint's own colour, or one past the place of its
  /// tagged colour in the likeness's tints.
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

  /// A printed character as the text sets it: all that its quads are made from, but its raster.
  struct Mark {
    char32_t code = 0;
    std::uint32_t tint = 0;
    Vec2 pen;
    float size = 0;
  };

  /// What makes texts alike: the same marks at the same size step, as many characters shown, and
  /// the same reach. Compared by their bits, as they are hashed.
  /// What a kept text's drawing reads of it comes first.
  struct Likeness {
    int level = kNoLevel;
    std::size_t shown = 0;
    std::vector<Colour> tints;
    std::uint64_t hash = 0;
    /// The hash of all but the level, which the same text at another step shares.
    std::uint64_t unleveled = 0;
    Rect reach;
    std::vector<Mark> marks;

    bool operator==(const Likeness& other) const;
    void Hash();
    /// At another size step.
    void SetLevel(int step);
  };

  /// A text as it was last drawn letter by letter: every letter at one size step, and found in the
  /// atlas.
  /// What each drawing reads of it comes first.
  struct Sheet {
    /// The outlines, if they were found too, then the letters.
    std::vector<Quad> quads;
    std::size_t outlines = 0;
    /// The texture of every quad, when they share one.
    TextureId texture = 0;
    bool oneTexture = false;
    bool withinReach = false;
    std::uint8_t cellCount = 0;
    /// Holds every quad, in the text's pixels; so does the layout's reach, nearly always.
    Rect bounds;
    /// The atlas cells that its rasters lie in, each once: while they all stay, so do the rasters.
    std::array<Cell, kMostCells> cells;

    /// Adds the cell of a raster found this frame; false if it is held nowhere, or too many are.
    bool Holds(const RasterHold& hold);
  };

  /// On cache lines of its own: drawing a text from it reads its first, and the third for its
  /// likeness's step, count and tints.
  struct alignas(64) Entry {
    std::uint32_t stamp = 0;
    bool filled = false;
    std::int64_t lastDrawn = 0;
    /// The atlas's frame in which each of its cells was last kept: none gives way in the frame that
    /// keeps it, so the other texts that share the sheet need not ask again.
    std::int64_t cellsKeptIn = -1;
    Sheet sheet;
    Likeness likeness;
  };

  /// Empties every place, if the sheets lie in another atlas's cells.
  void For(const Atlas& atlas);
  /// The sheet at that place, if it is still the text's.
  Entry* At(Place place);
  /// The sheet of a text that is alike, if one is kept.
  Entry* Find(const Likeness& likeness, Place& place);
  /// A place for a sheet of that likeness: its own, one empty, or one not drawn this frame. None
  /// when the few that it may lie in are all drawn.
  Entry* Room(const Likeness& likeness, Place& place);

  std::vector<Entry> entries;
  const Atlas* atlas = nullptr;
  bool open = true;
  bool wide;
  std::int64_t lookedAt = 0;
  /// Made again for each text that is looked for or kept, keeping its room.
  Likeness asked;
  Sheet making;
};

/// What a text's letters were last drawn from: for each, the rasters found at its last size and
/// where they land in the text's pixels. A frame then looks again only for a letter whose size
/// changed or whose raster had to give way. Where its sheet is kept is held too, to be written
/// again as it stands. It must be cleared when the text or its layout changes.
///
/// What a frame reads of it to write a kept sheet comes first, in 104 bytes, so that its owner may
/// keep them on the same few cache lines as its own; the rest is read only when something changes.
class GlyphRun {
 public:
  /// How many bytes from its start a frame reads to write a kept sheet.
  static constexpr std::size_t kReadEachFrame = 104;

  void Clear();

 private:
  friend class TextPainter;

  static constexpr int kNoLevel = SheetShelf::kNoLevel;
  static constexpr std::size_t kLayers = static_cast<std::size_t>(Font::Layer::Count);
  static constexpr std::size_t kLevels = Font::kHighestLevel - Font::kLowestLevel + 1;
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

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

  /// The colours as last worked out, and what from: a number keeps its colour and its fade over
  /// most frames of its life.
  struct Inks {
    /// What they are worked out from, all in floats and words, to be compared as one. The outline's
    /// colour is clear when there is none.
    struct From {
      Colour outline;
      Colour paint;
      float alpha = 0;
      float flash = 0;
      std::uint32_t looks = kUnknown;

      static constexpr std::uint32_t kOutlined = 1, kGrey = 2, kAdditive = 4;
      /// Held until the first are worked out: what they are made from never has it.
      static constexpr std::uint32_t kUnknown = 1u << 31;
    };

    From from;
    /// Clear when there is no outline, or it is too faint to be seen.
    Pixel outline;
    /// That of the letters that no tag colours: the paint's own.
    Pixel letter;
  };

  /// The letters' colours of a kept sheet whose letters are tagged, by tint: the paint's own, then
  /// each of the sheet's tints. Few texts have them.
  struct Tints {
    /// The inks that they were worked out with, and for which sheet.
    Inks::From from;
    SheetShelf::Place of;
    /// How many are worked out.
    std::uint8_t count = 0;
    std::array<Pixel, SheetShelf::kMostTints + 1> letters;
  };

  /// Where its sheet at that size step was last found or kept, with so many characters shown.
  SheetShelf::Place& KnownAt(int level, std::size_t shown);

  Inks inks;
  /// The area of an em on the screen that the size step was last worked out for: most numbers
  /// keep their size over several frames.
  float levelArea = 0;
  /// How many characters of the text are listed.
  std::uint32_t covered = 0;
  /// The place in the text of the first printed character, and its size: none while it has none.
  std::uint32_t first = kNone;
  const Atlas* atlas = nullptr;
  SheetShelf::Place kept;
  float firstSize = 0;
  /// The layout's reach, as it was when the characters were listed.
  Rect reach;
  /// The size step as last worked out.
  std::int8_t level = kNoLevel;

  // Read only when something changes.
  /// The places of its sheets by size step, while the text is set as it is: a number that swells
  /// and shrinks back finds each step's sheet again without describing itself afresh.
  std::size_t knownShown = 0;
  std::array<SheetShelf::Place, kLevels> known;
  /// The text's likeness as last described, at whatever step: another step changes only that.
  bool describedKnown = false;
  SheetShelf::Likeness described;
  Tints tints;
  /// The printed characters of the first `covered`, in the order of the text.
  std::vector<Glyph> glyphs;
};

/// Draws characters where a layout has put them, one layer at a time, so that no outline falls on
/// a neighbouring letter.
class TextPainter {
 public:
  TextPainter(Painter& painter, std::span<const RichCharacter> text, const TextLayout& layout,
              GlyphRun& run)
      : painter(painter), text(text), layout(layout), run(run) {
    // Most texts were drawn before, and have nothing new to list.
    if (run.atlas != &painter.atlas || run.covered < text.size()) List();
  }

  /// False when all of the text is off the screen or masked. Asked first.
  bool IsVisible();
  /// The outlines, if it has any, then the letters. A colour tag takes the place of the paint's
  /// colour, but not of its alpha.
  void Draw(std::optional<Colour> outline, const Paint& paint);
  void DrawSprites(std::span<const Picture> sheet, const Paint& paint);

 private:
  using Sheet = SheetShelf::Sheet;

  /// Lists the printed characters that the run lacks.
  void List();
  template <class ColourOf>
  void DrawLayer(Font::Layer layer, ColourOf colourOf);
  void Find(GlyphRun::Glyph& glyph, Font::Layer layer);
  /// Works out the outlines' colour and that of the letters that no tag colours, unless they are as
  /// the last frame had them.
  [[gnu::always_inline]] inline void WorkOutInks(std::optional<Colour> outline, const Paint& paint);
  /// The letters' colours, by tint, of the kept sheet.
  [[gnu::always_inline]] inline std::span<const Pixel> LetterPixels(const Paint& paint,
                                                                    const SheetShelf::Entry& kept);
  Pixel LetterPixel(Colour colour, const Paint& paint) const;
  void DrawLetterByLetter(Pixel outline, const Paint& paint);
  /// The text's sheet, if this frame may write it as it stands: at the same size step, and with
  /// each of its rasters still in its cell.
  [[gnu::always_inline]] inline SheetShelf::Entry* Kept(SheetShelf& shelf);
  /// The likeness of the text at that size step: as last described, at that step, or else made
  /// afresh in `shelf.asked`. None if it has too many tints or no printed character.
  const SheetShelf::Likeness* Describe(SheetShelf& shelf, int level);
  /// Writes the kept sheet's outlines, unless `outline` is clear, and its letters.
  [[gnu::always_inline]] inline void DrawKept(const SheetShelf::Entry& kept, Pixel outline,
                                              std::span<const Pixel> letters, bool wide);
  /// The same, one quad at a time, for a text that is turned or crosses the edge of the clip.
  [[gnu::noinline]] void DrawKeptCut(std::span<const SheetShelf::Quad> quads, std::size_t outlines,
                                     Pixel outline, std::span<const Pixel> letters);
  /// Whether every quad of the kept sheet goes in whole: then they take their room at once.
  [[gnu::always_inline]] inline bool FitsWhole(const Sheet& sheet) const;
  /// Keeps the text as this frame drew it, if every letter was found at that step.
  void KeepSheet(int level);
  /// How much larger an area of the text is on the screen.
  float AreaScale() const;
  /// The running engine's, found once for all that the painter draws.
  SheetShelf& Shelf() {
    if (!painter.shelf) painter.shelf = &SheetShelf::Current();
    return *painter.shelf;
  }

  Painter& painter;
  std::span<const RichCharacter> text;
  const TextLayout& layout;
  GlyphRun& run;
  /// The bounds of the layout's reach on the screen, once `IsVisible` has placed it.
  Rect reachOnScreen;
  bool reachPlaced = false;
};

}  // namespace vantor

#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/workers.h"
#include "engine/render/atlas.h"
#include "engine/text/glyph_shape.h"

namespace vantor {

/// The game's lettering: its measures in ems, and its rasters. Each is worked out on first use.
class Font {
 public:
  enum class Layer { Outline, Letter, Count };

  Font() = default;
  Font(const Font&) = delete;
  ~Font();

  /// The running engine's.
  static Font& Current();

  float Advance(char32_t code) { return GlyphOf(code).advance; }
  float Kerning(char32_t left, char32_t right);
  float CapHeight() const { return capHeight; }

  /// Ems from 11 to 256 pixels.
  static constexpr int kLowestLevel = 7;
  static constexpr int kHighestLevel = 16;

  /// The size of raster that is sharp where an em square takes `emArea` pixels of the screen, from
  /// the lowest level to the highest.
  static int LevelOf(float emArea);
  /// A raster of that size. What it covers is in ems from the left end of the baseline. `hold`
  /// tells where it lies in the atlas. While the atlas gathers, what is missing is printed side by
  /// side with the other missing letters, and plain white stands in for it, held nowhere. One that
  /// a window's frame had no time to print is drawn clear, held nowhere, until a later frame has.
  const Raster& RasterFor(Atlas& atlas, char32_t code, int level, Layer layer, RasterHold& hold);

 private:
  static constexpr char32_t kAsciiCount = 128;
  static constexpr std::size_t kLooks =
      (kHighestLevel - kLowestLevel + 1) * static_cast<std::size_t>(Layer::Count);

  /// A raster found before, and where it lies.
  struct Found {
    RasterHold hold;
    Raster raster;
  };

  struct Glyph {
    float advance = 0;
    std::optional<GlyphShape> shape;
    RasterSet rasters;
    /// The same by level and layer, so that finding one again takes no search.
    std::array<Found, kLooks> found;
  };

  /// Shapes of the plain letters, worked out aside once a window draws: a screen of new text would
  /// otherwise take tens of milliseconds.
  struct Prepared {
    std::array<std::optional<GlyphImage>, kAsciiCount> images;
    std::array<std::optional<GlyphShape>, kAsciiCount> shapes;
    std::array<std::atomic<bool>, kAsciiCount> done{};
    std::atomic<bool> stop = false;
  };

  /// A raster that the gathering walk asked for.
  struct Print {
    char32_t code;
    int key;
    const GlyphShape* shape;
    float pixelsPerEm;
    Layer layer;
    std::optional<GlyphShape::Print> made;
  };

  Glyph& GlyphOf(char32_t code);
  /// Puts a print in the atlas, and remembers where.
  static RasterHold Added(Atlas& atlas, Glyph& glyph, int key, Found& found,
                          const GlyphShape::Print& made);
  /// Forgets every raster found, which lie in another atlas.
  void FindIn(const Atlas& atlas);
  GlyphShape ShapeOf(char32_t code);
  void Prepare();
  void PrintGathered(const Atlas& atlas);

  Typeface typeface;
  float capHeight = static_cast<float>(typeface.CapHeight()) / Typeface::kEmPixels;
  std::array<std::optional<Glyph>, kAsciiCount> ascii;
  std::unordered_map<char32_t, std::optional<Glyph>> others;
  std::array<std::array<std::optional<std::int8_t>, kAsciiCount>, kAsciiCount> kerning;
  std::vector<Print> gathered;
  const Atlas* foundIn = nullptr;
  bool awaiting = false;
  std::unique_ptr<Prepared> prepared;
  Errand<bool> preparing;
};

}  // namespace vantor

#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/text/glyph_shape.h"

namespace vantor {

/// The game's lettering: its measures in ems, and its rasters. Each is worked out on first use.
class Font {
 public:
  enum class Layer { Outline, Letter, Count };

  /// The running engine's.
  static Font& Current();

  float Advance(char32_t code) { return GlyphOf(code).advance; }
  float Kerning(char32_t left, char32_t right);
  float CapHeight() const { return capHeight; }

  /// A raster that is sharp where an em square takes `emArea` pixels of the screen. What it covers
  /// is in ems from the left end of the baseline.
  const Raster& RasterFor(Atlas& atlas, char32_t code, float emArea, Layer layer);

 private:
  static constexpr char32_t kAsciiCount = 128;

  struct Glyph {
    float advance = 0;
    std::optional<GlyphShape> shape;
    RasterSet rasters;
  };

  Glyph& GlyphOf(char32_t code);

  Typeface typeface;
  float capHeight = static_cast<float>(typeface.CapHeight()) / Typeface::kEmPixels;
  std::array<std::optional<Glyph>, kAsciiCount> ascii;
  std::unordered_map<char32_t, std::optional<Glyph>> others;
  std::array<std::array<std::optional<std::int8_t>, kAsciiCount>, kAsciiCount> kerning;
};

}  // namespace vantor

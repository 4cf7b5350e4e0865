#include "engine/text/font.h"

#include <algorithm>

#include "engine/engine.h"

namespace vantor {
namespace {

constexpr float kOutlineEms = 0.1f;
constexpr float kDropEms = 0.05f;
/// Ems from 11 to 256 pixels.
constexpr int kLowestLevel = 7;
constexpr int kHighestLevel = 16;
/// Letters seldom land on whole pixels; a raster a little larger than needed hides that.
constexpr float kOversampledArea = 1.4f;

}  // namespace

Font& Font::Current() { return Engine::Service<Font>(); }

Font::Glyph& Font::GlyphOf(char32_t code) {
  std::optional<Glyph>& glyph = code < kAsciiCount ? ascii[code] : others[code];
  if (!glyph) glyph = Glyph{static_cast<float>(typeface.Advance(code)) / Typeface::kEmPixels};
  return *glyph;
}

float Font::Kerning(char32_t left, char32_t right) {
  if (left >= kAsciiCount || right >= kAsciiCount) return 0;
  std::optional<std::int8_t>& pixels = kerning[left][right];
  if (!pixels) pixels = static_cast<std::int8_t>(typeface.Kerning(left, right));
  return static_cast<float>(*pixels) / Typeface::kEmPixels;
}

const Raster& Font::RasterFor(Atlas& atlas, char32_t code, float emArea, Layer layer) {
  Glyph& glyph = GlyphOf(code);
  const int level = std::clamp(LevelFor(emArea * kOversampledArea), kLowestLevel, kHighestLevel);
  const int key = level * static_cast<int>(Layer::Count) + static_cast<int>(layer);
  if (const Raster* found = atlas.Find(glyph.rasters, key)) return *found;

  if (!glyph.shape) glyph.shape.emplace(typeface.Render(code));
  const bool outline = layer == Layer::Outline;
  const GlyphShape::Print print = glyph.shape->Printed(
      ScaleOf(level) * atlas.Density(), outline ? kOutlineEms : 0, outline ? kDropEms : 0);
  return atlas.Add(glyph.rasters, key, print.bitmap, print.covers);
}

}  // namespace vantor

#include "engine/text/font.h"

#include <algorithm>
#include <chrono>

#include "engine/assets/workers.h"
#include "engine/engine.h"

namespace vantor {
namespace {

constexpr float kOutlineEms = 0.1f;
constexpr float kDropEms = 0.05f;
/// Letters seldom land on whole pixels; a raster a little larger than needed hides that.
constexpr float kOversampledArea = 1.4f;
constexpr char32_t kFirstPrinted = '!';
constexpr char32_t kLastPrinted = '~';

}  // namespace

Font::~Font() {
  if (prepared) prepared->stop = true;
}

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

int Font::LevelOf(float emArea) {
  return std::clamp(LevelFor(emArea * kOversampledArea), kLowestLevel, kHighestLevel);
}

const Raster& Font::RasterFor(Atlas& atlas, char32_t code, int level, Layer layer,
                              RasterHold& hold) {
  if (&atlas != foundIn) FindIn(atlas);
  level = std::clamp(level, kLowestLevel, kHighestLevel);
  Glyph& glyph = GlyphOf(code);
  const int key = level * static_cast<int>(Layer::Count) + static_cast<int>(layer);
  Found& found =
      glyph.found[static_cast<std::size_t>(key - kLowestLevel * static_cast<int>(Layer::Count))];
  hold = found.hold;
  if (atlas.Keep(hold)) return found.raster;
  hold = {};

  if (atlas.GetFinish() == Finish::Prompt) Prepare();
  if (!glyph.shape) glyph.shape.emplace(ShapeOf(code));
  const auto same = [&](const Print& print) { return print.code == code && print.key == key; };
  const auto print = std::ranges::find_if(gathered, same);
  if (atlas.Gathering()) {
    if (!std::exchange(awaiting, true)) atlas.Await([this, &atlas] { PrintGathered(atlas); });
    if (print == gathered.end()) {
      gathered.push_back(
          {code, key, &*glyph.shape, ScaleOf(level) * atlas.Density(), layer, std::nullopt});
    }
    return atlas.White();  // this walk is drawn again
  }
  if (print != gathered.end() && print->made) {
    const GlyphShape::Print made = *std::exchange(print->made, std::nullopt);
    gathered.erase(print);
    hold = Added(atlas, glyph, key, found, made);
    return found.raster;
  }
  // Gathered, but left for a later frame.
  if (print != gathered.end() && atlas.GetFinish() == Finish::Prompt) return atlas.Clear();
  const bool outline = layer == Layer::Outline;
  hold = Added(atlas, glyph, key, found,
               glyph.shape->Printed(ScaleOf(level) * atlas.Density(), outline ? kOutlineEms : 0,
                                    outline ? kDropEms : 0));
  return found.raster;
}

RasterHold Font::Added(Atlas& atlas, Glyph& glyph, int key, Found& found,
                       const GlyphShape::Print& made) {
  found.raster = atlas.Add(glyph.rasters, key, made.bitmap, made.covers);
  atlas.Find(glyph.rasters, key, found.hold);
  return found.hold;
}

void Font::FindIn(const Atlas& atlas) {
  foundIn = &atlas;
  const auto forget = [](std::optional<Glyph>& glyph) {
    if (glyph) glyph->found = {};
  };
  std::ranges::for_each(ascii, forget);
  for (auto& [code, glyph] : others) forget(glyph);
}

GlyphShape Font::ShapeOf(char32_t code) {
  if (prepared && code < kAsciiCount && prepared->done[code].load(std::memory_order_acquire)) {
    return std::move(*prepared->shapes[code]);
  }
  return GlyphShape(typeface.Render(code));
}

void Font::Prepare() {
  if (prepared) return;
  prepared = std::make_unique<Prepared>();
  // The typeface serves one thread, so only the distances are worked out aside.
  for (char32_t code = kFirstPrinted; code <= kLastPrinted; ++code) {
    prepared->images[code] = typeface.Render(code);
  }
  preparing = Errand<bool>(
      Workers::Current(),
      [&work = *prepared] {
        for (char32_t code = kFirstPrinted; code <= kLastPrinted && !work.stop; ++code) {
          work.shapes[code].emplace(*work.images[code]);
          // The field is all that a letter is printed from: its image would only take room.
          work.images[code].reset();
          work.done[code].store(true, std::memory_order_release);
        }
        return true;
      },
      Errand<bool>::Haste::Later);
}

void Font::PrintGathered(const Atlas& atlas) {
  awaiting = false;
  // A window's frame stops printing when it stops waiting for pictures, and shows the rest in a
  // later frame; what is made ahead, and a frame that must be whole, has every letter.
  const bool prompt = atlas.GetFinish() == Finish::Prompt && !atlas.Warming();
  // Yet each frame prints some, however late it is, so that every label comes in time.
  const auto until =
      std::max(atlas.StopsWaiting(), std::chrono::steady_clock::now() + atlas.LeastPrinting());
  // The shapes are whole by now, and are only read while they print.
  Workers::Current().ForEach(
      gathered.size(),
      [this](std::size_t i) {
        Print& print = gathered[i];
        if (print.made) return;
        const bool outline = print.layer == Layer::Outline;
        print.made = print.shape->Printed(print.pixelsPerEm, outline ? kOutlineEms : 0,
                                          outline ? kDropEms : 0);
      },
      prompt ? until : std::chrono::steady_clock::time_point::max());
}

}  // namespace vantor

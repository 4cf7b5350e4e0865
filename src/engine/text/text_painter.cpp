#include "engine/text/text_painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/engine.h"
#include "engine/render/batcher.h"
#include "engine/time.h"

#if defined(__x86_64__) && defined(__GNUC__) && defined(__SSE2__)
#define VANTOR_WIDE_WRITES 1
#endif

namespace vantor {
namespace {

Colour Greyed(Colour colour) {
  const float brightness = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
  return {brightness, brightness, brightness, colour.a};
}

template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), sizeof(T) * a.size()) == 0);
}

/// Whether two values of floats alone, which leave no padding, hold the same bits: that tells as
/// surely as `==` that what is worked out of them is the same, in fewer steps than each float's
/// comparison.
template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool HasWideWrites() {
#if defined(VANTOR_WIDE_WRITES)
  return __builtin_cpu_supports("avx");
#else
  return false;
#endif
}

bool IsClear(Pixel pixel) { return std::bit_cast<std::uint32_t>(pixel) == 0; }

/// Folds words into a hash; a likeness is a few dozen of them.
std::uint64_t Folded(std::uint64_t hash, const void* data, std::size_t bytes) {
  const auto* words = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i + 4 <= bytes; i += 4) {
    std::uint32_t word;
    std::memcpy(&word, words + i, 4);
    hash = (hash ^ word) * 0x9e3779b97f4a7c15;
    hash ^= hash >> 29;
  }
  return hash;
}

/// The kept quads of a text that is upright and wholly inside the clip, each as
/// `Batcher::PutUprightQuad` writes it: the outlines in their one colour, then the letters.
template <class Quad>
[[gnu::always_inline]] inline void PutUpright(Vertex* out, Vec2 scale, Vec2 origin,
                                              std::span<const Quad> quads, std::size_t outlines,
                                              Pixel outline, const Pixel* letters) {
  // Held apart from the span, so that no store is thought to move them.
  const Quad* quad = quads.data();
  const Quad* const lettersFrom = quad + outlines;
  const Quad* const end = quad + quads.size();
  for (; quad != lettersFrom; ++quad) {
    out = Batcher::PutUprightQuad(out, scale, origin, quad->rect, quad->uv, outline);
  }
  for (; quad != end; ++quad) {
    out = Batcher::PutUprightQuad(out, scale, origin, quad->rect, quad->uv, letters[quad->tint]);
  }
}

/// Out of the line, so that the drawing of a kept text keeps few registers to save.
template <class Quad>
[[gnu::noinline]] void PutUprightNarrow(Vertex* out, Vec2 scale, Vec2 origin,
                                        std::span<const Quad> quads, std::size_t outlines,
                                        Pixel outline, const Pixel* letters) {
  PutUpright(out, scale, origin, quads, outlines, outline, letters);
}

#if defined(VANTOR_WIDE_WRITES)
/// The same in the three-operand forms of the same steps, where the processor has them: the writing
/// of a frame's numbers takes a third fewer of them, and each rounds as before.
template <class Quad>
[[gnu::target("avx"), gnu::noinline]] void PutUprightWide(Vertex* out, Vec2 scale, Vec2 origin,
                                                          std::span<const Quad> quads,
                                                          std::size_t outlines, Pixel outline,
                                                          const Pixel* letters) {
  PutUpright(out, scale, origin, quads, outlines, outline, letters);
}
#endif

}  // namespace

SheetShelf::SheetShelf() : wide(HasWideWrites()) {
  // What drawing a text from a sheet reads lies in its first line and in its third.
  static_assert(sizeof(Entry) == 4 * 64 && offsetof(Entry, sheet) + offsetof(Sheet, bounds) <= 64);
  static_assert(offsetof(Entry, likeness) >= 2 * 64 &&
                offsetof(Entry, likeness) + offsetof(Likeness, unleveled) <= 3 * 64);
}

SheetShelf& SheetShelf::Current() { return Engine::Service<SheetShelf>(); }

void SheetShelf::SetOpen(bool on) { open = on; }

void SheetShelf::SetWideWrites(bool on) { wide = on && HasWideWrites(); }

void SheetShelf::LetGoUnused() {
  const std::int64_t frame = Time::Frame();
  if (frame - lookedAt < kLookedEvery) return;
  lookedAt = frame;
  for (Entry& entry : entries) {
    if (!entry.filled || frame - entry.lastDrawn < kUnusedFrames) continue;
    ++entry.stamp;
    entry.filled = false;
    entry.likeness = {};
    entry.sheet = {};
    entry.cellsKeptIn = -1;
  }
}

std::size_t SheetShelf::Held() const {
  return static_cast<std::size_t>(std::ranges::count_if(entries, &Entry::filled));
}

bool SheetShelf::Likeness::operator==(const Likeness& other) const {
  return hash == other.hash && level == other.level && shown == other.shown &&
         std::memcmp(&reach, &other.reach, sizeof reach) == 0 && SameBits(marks, other.marks) &&
         SameBits(tints, other.tints);
}

void SheetShelf::Likeness::Hash() {
  static_assert(sizeof(Mark) == 20 && sizeof(Colour) == 16 && sizeof(Rect) == 16);
  std::uint64_t folded = 0x100000001b3 + shown;
  folded = Folded(folded, &reach, sizeof reach);
  folded = Folded(folded, marks.data(), sizeof(Mark) * marks.size());
  unleveled = Folded(folded, tints.data(), sizeof(Colour) * tints.size());
  SetLevel(level);
}

void SheetShelf::Likeness::SetLevel(int step) {
  level = step;
  hash = (unleveled ^ static_cast<std::uint32_t>(step)) * 0x9e3779b97f4a7c15;
  hash ^= hash >> 29;
}

void SheetShelf::For(const Atlas& inAtlas) {
  if (&inAtlas == atlas) return;
  // What was kept lies in another atlas's cells.
  atlas = &inAtlas;
  for (Entry& entry : entries) {
    if (entry.filled) ++entry.stamp;
    entry.filled = false;
  }
}

SheetShelf::Entry* SheetShelf::At(Place place) {
  if (place.index >= entries.size()) return nullptr;
  Entry& entry = entries[place.index];
  return entry.filled && entry.stamp == place.stamp ? &entry : nullptr;
}

SheetShelf::Entry* SheetShelf::Find(const Likeness& likeness, Place& place) {
  place = {};
  if (entries.empty()) return nullptr;
  for (std::size_t look = 0; look < kPlacesToLook; ++look) {
    const std::size_t index = (likeness.hash + look) % kSheets;
    Entry& entry = entries[index];
    if (entry.filled && entry.likeness == likeness) {
      place = {static_cast<std::uint32_t>(index), entry.stamp};
      return &entry;
    }
  }
  return nullptr;
}

SheetShelf::Entry* SheetShelf::Room(const Likeness& likeness, Place& place) {
  // Its own, kept again as the atlas has it now.
  if (Entry* own = Find(likeness, place)) return own;
  if (entries.empty()) entries.resize(kSheets);
  const std::int64_t frame = Time::Frame();
  std::size_t chosen = kSheets;
  for (std::size_t look = 0; look < kPlacesToLook; ++look) {
    const std::size_t index = (likeness.hash + look) % kSheets;
    const Entry& entry = entries[index];
    // An empty place, or else the one drawn longest ago, if not this frame.
    const bool better = chosen == kSheets
                            ? !entry.filled || entry.lastDrawn != frame
                            : entries[chosen].filled &&
                                  (!entry.filled || entry.lastDrawn < entries[chosen].lastDrawn);
    if (better) chosen = index;
  }
  if (chosen == kSheets) return nullptr;
  Entry& entry = entries[chosen];
  ++entry.stamp;
  entry.filled = true;
  entry.cellsKeptIn = -1;
  place = {static_cast<std::uint32_t>(chosen), entry.stamp};
  return &entry;
}

bool SheetShelf::Sheet::Holds(const RasterHold& hold) {
  // A cell emptied and filled again this frame holds some of the letters under a new stamp.
  const auto same = [&](const Cell& cell) {
    return cell.cell == hold.cell && cell.stamp == hold.stamp;
  };
  // A cell past what a stamp's room counts is held as nowhere, as right and slower.
  if (hold.cell >= std::numeric_limits<std::uint32_t>::max()) return false;
  if (std::ranges::any_of(std::span(cells).first(cellCount), same)) return true;
  if (cellCount == kMostCells) return false;
  cells[cellCount++] = {static_cast<std::uint32_t>(hold.cell), hold.stamp};
  return true;
}

void GlyphRun::Clear() {
  static_assert(offsetof(GlyphRun, level) < kReadEachFrame &&
                offsetof(GlyphRun, knownShown) >= kReadEachFrame);
  glyphs.clear();
  covered = 0;
  first = kNone;
  atlas = nullptr;
  kept = {};
  known.fill({});
  knownShown = 0;
  describedKnown = false;
}

SheetShelf::Place& GlyphRun::KnownAt(int level, std::size_t shown) {
  if (shown != knownShown) {
    known.fill({});
    knownShown = shown;
  }
  const int step = std::clamp(level, Font::kLowestLevel, Font::kHighestLevel) - Font::kLowestLevel;
  return known[static_cast<std::size_t>(step)];
}

void TextPainter::List() {
  if (run.atlas != &painter.atlas) {
    // What was held is in another atlas's cells.
    run.Clear();
    run.atlas = &painter.atlas;
  }
  for (std::size_t i = run.covered; i < text.size(); ++i) {
    if (text[i].code > ' ') run.glyphs.push_back({.index = i});
  }
  run.covered = static_cast<std::uint32_t>(std::max<std::size_t>(run.covered, text.size()));
  if (run.first == GlyphRun::kNone && !run.glyphs.empty()) {
    run.first = static_cast<std::uint32_t>(run.glyphs.front().index);
    run.firstSize = layout.characters[run.first].size;
  }
  run.reach = layout.reach;
}

bool TextPainter::IsVisible() {
  if (text.empty()) return false;
  const Affine& toScreen = painter.state.toScreen;
  const Rect& reach = run.reach;
  reachPlaced = true;
  if (toScreen.x.y != 0 || toScreen.y.x != 0) {
    const ScreenQuad turned(toScreen, reach);
    reachOnScreen = turned.bounds;
    return turned.Area() > 0 && painter.state.clip.Overlaps(turned.bounds);
  }
  // Upright, as `ScreenQuad` places it, and its area as that of its corners.
  const Vec2 low{toScreen.x.x * reach.min.x + toScreen.origin.x,
                 toScreen.y.y * reach.min.y + toScreen.origin.y};
  const Vec2 high{toScreen.x.x * reach.max.x + toScreen.origin.x,
                  toScreen.y.y * reach.max.y + toScreen.origin.y};
  reachOnScreen = {glm::min(low, high), glm::max(low, high)};
  const float area =
      std::abs((high.x - low.x) * (high.y - low.y) - (low.y - low.y) * (low.x - low.x));
  return area > 0 && painter.state.clip.Overlaps(reachOnScreen);
}

void TextPainter::Draw(std::optional<Colour> outline, const Paint& paint) {
  WorkOutInks(outline, paint);
  const Pixel outlinePixel = run.inks.outline;
  SheetShelf& shelf = Shelf();
  // A sheet kept without outlines has none to give.
  if (SheetShelf::Entry* kept = Kept(shelf);
      kept && (IsClear(outlinePixel) || kept->sheet.outlines != 0)) {
    return DrawKept(*kept, outlinePixel, LetterPixels(paint, *kept), shelf.wide);
  }
  DrawLetterByLetter(outlinePixel, paint);
}

void TextPainter::WorkOutInks(std::optional<Colour> outline, const Paint& paint) {
  using From = GlyphRun::Inks::From;
  GlyphRun::Inks& ink = run.inks;
  const float alpha = painter.state.alpha;
  const From from{.outline = outline.value_or(Colour{0, 0, 0, 0}),
                  .paint = paint.colour,
                  .alpha = alpha,
                  .flash = paint.flash,
                  .looks = (outline ? From::kOutlined : 0) | (paint.grey ? From::kGrey : 0) |
                           (paint.blend == Blend::Additive ? From::kAdditive : 0)};
  if (SameBits(ink.from, from)) return;
  ink.from = from;
  // Outlines overlap each other and lie under the letters, so they must fade faster to look even.
  const float faded = from.outline.a * alpha;
  ink.outline = outline ? Premultiplied(from.outline.WithAlpha(faded * faded)) : Pixel{};
  ink.letter = LetterPixel(paint.colour.WithAlpha(1), paint);
}

Pixel TextPainter::LetterPixel(Colour colour, const Paint& paint) const {
  colour.a *= paint.colour.a * painter.state.alpha;
  if (paint.grey) colour = Greyed(colour);
  return Premultiplied(colour.Towards(kWhite.WithAlpha(colour.a), paint.flash), paint.blend);
}

std::span<const Pixel> TextPainter::LetterPixels(const Paint& paint,
                                                 const SheetShelf::Entry& kept) {
  const GlyphRun::Inks& ink = run.inks;
  const std::vector<Colour>& tints = kept.likeness.tints;
  // Nearly every number has none.
  if (tints.empty()) return {&ink.letter, 1};
  GlyphRun::Tints& known = run.tints;
  if (known.count != tints.size() || known.of.index != run.kept.index ||
      known.of.stamp != run.kept.stamp || !SameBits(known.from, ink.from)) {
    known.letters[0] = ink.letter;
    for (std::size_t i = 0; i < tints.size(); ++i)
      known.letters[i + 1] = LetterPixel(tints[i], paint);
    known.count = static_cast<std::uint8_t>(tints.size());
    known.of = run.kept;
    known.from = ink.from;
  }
  return std::span(known.letters).first(tints.size() + 1);
}

void TextPainter::DrawLetterByLetter(Pixel outline, const Paint& paint) {
  if (!IsClear(outline)) {
    DrawLayer(Font::Layer::Outline, [outline](const RichCharacter&) { return outline; });
  }
  const Pixel untagged = run.inks.letter;
  // Tagged letters come in runs of one colour, which is converted once a run.
  Colour lastTag;
  Pixel lastTagged;
  bool anyTagged = false;
  DrawLayer(Font::Layer::Letter, [&](const RichCharacter& character) {
    if (!character.colour) return untagged;
    if (!anyTagged || *character.colour != lastTag) {
      lastTag = *character.colour;
      lastTagged = LetterPixel(lastTag, paint);
      anyTagged = true;
    }
    return lastTagged;
  });
}

void TextPainter::DrawSprites(std::span<const Picture> sheet, const Paint& paint) {
  Paint untinted = paint;
  untinted.colour = kWhite.WithAlpha(paint.colour.a);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i].sprite < 0 || text[i].sprite >= std::ssize(sheet)) continue;
    const auto [pen, size] = layout.characters[i];
    const Vec2 centre =
        pen + Vec2{TextLayout::kSpriteAdvance, Font::Current().CapHeight()} * (size / 2);
    const Picture picture = sheet[static_cast<std::size_t>(text[i].sprite)];
    const Rect box = Rect::Around(centre, Vec2{TextLayout::kSpriteSide * size});
    painter.Draw(picture, picture.FittedIn(box), untinted);
  }
}

float TextPainter::AreaScale() const {
  const Affine& toScreen = painter.state.toScreen;
  return glm::dot(toScreen.y, toScreen.y);
}

SheetShelf::Entry* TextPainter::Kept(SheetShelf& shelf) {
  // No printed character is shown while the first is not.
  if (!shelf.open || run.first >= text.size()) return nullptr;
  shelf.For(painter.atlas);
  const float size = run.firstSize;
  const float emArea = AreaScale() * size * size;
  if (run.level == GlyphRun::kNoLevel || !SameBits(emArea, run.levelArea)) {
    run.levelArea = emArea;
    run.level = static_cast<std::int8_t>(Font::LevelOf(emArea));
  }
  const int level = run.level;
  const auto isFor = [&](const SheetShelf::Entry* entry) {
    return entry && entry->likeness.level == level && entry->likeness.shown == text.size();
  };
  SheetShelf::Entry* kept = shelf.At(run.kept);
  if (!isFor(kept)) {
    // Another step, or shown otherwise: this text may have been drawn at it before, or a text set
    // alike may have kept it.
    SheetShelf::Place& known = run.KnownAt(level, text.size());
    kept = shelf.At(known);
    if (isFor(kept)) {
      run.kept = known;
    } else {
      const SheetShelf::Likeness* likeness = Describe(shelf, level);
      kept = likeness ? shelf.Find(*likeness, run.kept) : nullptr;
      if (!kept) return nullptr;
      known = run.kept;
    }
  }
  const std::int64_t frame = painter.atlas.Frame();
  if (kept->cellsKeptIn != frame) {
    const SheetShelf::Sheet& sheet = kept->sheet;
    const auto stays = [&](const SheetShelf::Cell& cell) {
      return painter.atlas.Keep({cell.cell, cell.stamp});
    };
    if (!std::ranges::all_of(std::span(sheet.cells).first(sheet.cellCount), stays)) return nullptr;
    kept->cellsKeptIn = frame;
  }
  kept->lastDrawn = Time::Frame();
  return kept;
}

const SheetShelf::Likeness* TextPainter::Describe(SheetShelf& shelf, int level) {
  // Looked for as it stands, without a copy: a number finds the sheet of each step it passes.
  if (run.describedKnown && run.described.shown == text.size()) {
    run.described.SetLevel(level);
    return &run.described;
  }
  SheetShelf::Likeness& likeness = shelf.asked;
  likeness.level = level;
  likeness.shown = text.size();
  likeness.reach = layout.reach;
  likeness.marks.clear();
  likeness.tints.clear();
  for (const GlyphRun::Glyph& glyph : run.glyphs) {
    if (glyph.index >= text.size()) break;
    const RichCharacter& character = text[glyph.index];
    std::uint32_t tint = 0;
    if (character.colour) {
      auto found = std::ranges::find(likeness.tints, *character.colour);
      if (found == likeness.tints.end()) {
        if (likeness.tints.size() == SheetShelf::kMostTints) return nullptr;
        likeness.tints.push_back(*character.colour);
        found = likeness.tints.end() - 1;
      }
      tint = static_cast<std::uint32_t>(found - likeness.tints.begin()) + 1;
    }
    const auto [pen, size] = layout.characters[glyph.index];
    likeness.marks.push_back({character.code, tint, pen, size});
  }
  if (likeness.marks.empty()) return nullptr;
  likeness.Hash();
  run.described = likeness;
  run.describedKnown = true;
  return &likeness;
}

bool TextPainter::FitsWhole(const Sheet& sheet) const {
  const Affine& toScreen = painter.state.toScreen;
  if (!sheet.oneTexture || toScreen.x.y != 0 || toScreen.y.x != 0) return false;
  // Upright, each quad's corners lie between those of a box that holds them to the last bit, as
  // rounding keeps the order of what it rounds. The reach was placed in this same space to tell
  // whether the text shows; only a text near an edge of the clip places its own bounds.
  if (sheet.withinReach && reachPlaced && Batcher::Inside(reachOnScreen, painter.state)) {
    return true;
  }
  return Batcher::Inside(ScreenQuad(toScreen, sheet.bounds).bounds, painter.state);
}

void TextPainter::DrawKept(const SheetShelf::Entry& kept, Pixel outline,
                           std::span<const Pixel> letters, bool wide) {
  const Sheet& sheet = kept.sheet;
  const std::size_t outlines = IsClear(outline) ? 0 : sheet.outlines;
  const auto quads = std::span(sheet.quads).subspan(sheet.outlines - outlines);
  if (!FitsWhole(sheet)) return DrawKeptCut(quads, outlines, outline, letters);
  // Upright: the outlines and letters take their room at once.
  const Affine& toScreen = painter.state.toScreen;
  const Vec2 scale{toScreen.x.x, toScreen.y.y};
  const Vec2 origin = toScreen.origin;
  Vertex* out = painter.batcher.Room(sheet.texture, quads.size());
#if defined(VANTOR_WIDE_WRITES)
  if (wide) return PutUprightWide(out, scale, origin, quads, outlines, outline, letters.data());
#endif
  PutUprightNarrow(out, scale, origin, quads, outlines, outline, letters.data());
}

void TextPainter::DrawKeptCut(std::span<const SheetShelf::Quad> quads, std::size_t outlines,
                              Pixel outline, std::span<const Pixel> letters) {
  // A copy, which the batcher is not seen to change, so that it is read once for all the quads.
  const Affine toScreen = painter.state.toScreen;
  for (std::size_t i = 0; i < quads.size(); ++i) {
    const SheetShelf::Quad& quad = quads[i];
    painter.batcher.AddQuad(quad.texture, {toScreen, quad.rect}, quad.uv,
                            i < outlines ? outline : letters[quad.tint], painter.state);
  }
}

void TextPainter::KeepSheet(int level) {
  SheetShelf& shelf = Shelf();
  if (!shelf.open) return;
  shelf.For(painter.atlas);
  const SheetShelf::Likeness* described = Describe(shelf, level);
  if (!described) return;
  // Copied into the room that a sheet made now takes its likeness from.
  if (described != &shelf.asked) shelf.asked = *described;
  const std::vector<SheetShelf::Mark>& marks = shelf.asked.marks;
  const std::size_t shown = marks.size();
  SheetShelf::Sheet& sheet = shelf.making;
  sheet.cellCount = 0;
  // The outlines come first, and go if any is missing: a white stand-in, while the atlas gathers,
  // is held nowhere, and so are outlines never drawn.
  sheet.quads.resize(2 * shown);
  bool outlined = true;
  const float size = marks.front().size;
  for (std::size_t i = 0; i < shown; ++i) {
    const GlyphRun::Glyph& glyph = run.glyphs[i];
    const GlyphRun::Layer& letter = glyph.layers[static_cast<std::size_t>(Font::Layer::Letter)];
    if (glyph.level != level || marks[i].size != size || !sheet.Holds(letter.hold)) return;
    sheet.quads[shown + i] = {letter.rect, letter.uv, letter.texture, marks[i].tint};
    const GlyphRun::Layer& outline = glyph.layers[static_cast<std::size_t>(Font::Layer::Outline)];
    outlined = outlined && sheet.Holds(outline.hold);
    if (outlined) sheet.quads[i] = {outline.rect, outline.uv, outline.texture, 0};
  }
  const auto outlines = static_cast<std::ptrdiff_t>(shown);
  if (!outlined) sheet.quads.erase(sheet.quads.begin(), sheet.quads.begin() + outlines);
  sheet.outlines = outlined ? shown : 0;
  const SheetShelf::Quad& first = sheet.quads.front();
  sheet.bounds = first.rect;
  sheet.texture = first.texture;
  sheet.oneTexture = true;
  for (const SheetShelf::Quad& quad : sheet.quads) {
    sheet.bounds.min = glm::min(sheet.bounds.min, glm::min(quad.rect.min, quad.rect.max));
    sheet.bounds.max = glm::max(sheet.bounds.max, glm::max(quad.rect.min, quad.rect.max));
    sheet.oneTexture = sheet.oneTexture && quad.texture == sheet.texture;
  }
  const Rect& reach = layout.reach;
  sheet.withinReach = sheet.bounds.min.x >= reach.min.x && sheet.bounds.min.y >= reach.min.y &&
                      sheet.bounds.max.x <= reach.max.x && sheet.bounds.max.y <= reach.max.y;
  SheetShelf::Entry* entry = shelf.Room(shelf.asked, run.kept);
  if (!entry) return;
  std::swap(entry->likeness, shelf.asked);
  std::swap(entry->sheet, shelf.making);
  entry->lastDrawn = Time::Frame();
  entry->cellsKeptIn = -1;
  run.KnownAt(level, text.size()) = run.kept;
}

template <class ColourOf>
void TextPainter::DrawLayer(Font::Layer layer, ColourOf colourOf) {
  const Affine& toScreen = painter.state.toScreen;
  const float areaScale = AreaScale();
  // Nearly always one size for the whole text.
  float lastSize = -1;
  int level = GlyphRun::kNoLevel;
  for (GlyphRun::Glyph& glyph : run.glyphs) {
    if (glyph.index >= text.size()) break;
    const float size = layout.characters[glyph.index].size;
    if (size != lastSize) {
      lastSize = size;
      level = Font::LevelOf(areaScale * size * size);
    }
    if (level != glyph.level) {
      glyph.level = level;
      for (GlyphRun::Layer& each : glyph.layers) each.hold = {};
    }
    GlyphRun::Layer& held = glyph.layers[static_cast<std::size_t>(layer)];
    if (!painter.atlas.Keep(held.hold)) Find(glyph, layer);
    painter.batcher.AddQuad(held.texture, {toScreen, held.rect}, held.uv,
                            colourOf(text[glyph.index]), painter.state);
  }
  if (layer == Font::Layer::Letter) KeepSheet(level);
}

void TextPainter::Find(GlyphRun::Glyph& glyph, Font::Layer layer) {
  GlyphRun::Layer& held = glyph.layers[static_cast<std::size_t>(layer)];
  const auto [pen, size] = layout.characters[glyph.index];
  const Raster& raster = Font::Current().RasterFor(painter.atlas, text[glyph.index].code,
                                                   glyph.level, layer, held.hold);
  held.texture = raster.texture;
  held.uv = raster.uv;
  held.rect = {pen + raster.covers.min * size, pen + raster.covers.max * size};
}

}  // namespace vantor

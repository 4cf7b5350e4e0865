#include "engine/text/text_painter.h"

#include <algorithm>
#include <limits>

#include "engine/render/batcher.h"

namespace vantor {
namespace {

Colour Greyed(Colour colour) {
  const float brightness = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
  return {brightness, brightness, brightness, colour.a};
}

}  // namespace

void GlyphRun::Clear() {
  glyphs.clear();
  covered = 0;
  atlas = nullptr;
  sheet.level = kNoLevel;
}

TextPainter::TextPainter(Painter& painter, std::span<const RichCharacter> text,
                         const TextLayout& layout, GlyphRun& run)
    : painter(painter), text(text), layout(layout), run(run) {
  // Most texts were drawn before, and have nothing new to list.
  if (run.atlas == &painter.atlas && run.covered >= text.size()) return;
  if (run.atlas != &painter.atlas) {
    // What was held is in another atlas's cells.
    run.Clear();
    run.atlas = &painter.atlas;
  }
  for (std::size_t i = run.covered; i < text.size(); ++i) {
    if (text[i].code > ' ') run.glyphs.push_back({.index = i});
  }
  run.covered = std::max(run.covered, text.size());
}

bool TextPainter::IsVisible() {
  if (text.empty()) return false;
  const ScreenQuad reach(painter.state.toScreen, layout.reach);
  reachOnScreen = reach.bounds;
  reachPlaced = true;
  return painter.IsVisible(reach);
}

void TextPainter::DrawOutlines(Colour colour) {
  GlyphRun::OutlineInk& ink = run.outlineInk;
  const float alpha = painter.state.alpha;
  if (!ink.known || ink.colour != colour || ink.alpha != alpha) {
    // Outlines overlap each other and lie under the letters, so they must fade faster to look even.
    const float faded = colour.a * alpha;
    ink = {colour, alpha, Premultiplied(colour.WithAlpha(faded * faded)), true};
  }
  const Pixel pixel = ink.pixel;
  if (pixel == Pixel{}) return;
  if (const GlyphRun::Sheet* sheet = Kept(); sheet && sheet->outlines != 0) {
    return DrawQuads(std::span(sheet->quads).first(sheet->outlines), std::span(&pixel, 1));
  }
  // What this finds may take the place of kept letters, which must then be found again too.
  keeping = Keeping::NotKept;
  DrawLayer(Font::Layer::Outline, [pixel](const RichCharacter&) { return pixel; });
}

void TextPainter::DrawLetters(const Paint& paint) {
  const auto pixelOf = [&](Colour colour) {
    colour.a *= paint.colour.a * painter.state.alpha;
    if (paint.grey) colour = Greyed(colour);
    return Premultiplied(colour.Towards(kWhite.WithAlpha(colour.a), paint.flash), paint.blend);
  };
  GlyphRun::LetterInk& ink = run.letterInk;
  const float alpha = painter.state.alpha;
  const Paint& was = ink.paint;
  if (!ink.known || was.colour != paint.colour || was.flash != paint.flash ||
      was.grey != paint.grey || was.blend != paint.blend || ink.alpha != alpha) {
    ink = {paint, alpha, pixelOf(paint.colour.WithAlpha(1)), true};
  }
  const Pixel untagged = ink.pixel;
  if (const GlyphRun::Sheet* sheet = Kept()) {
    std::array<Pixel, GlyphRun::kMostTints + 1> pixels;
    pixels[0] = untagged;
    for (std::size_t i = 0; i < run.tints.size(); ++i) pixels[i + 1] = pixelOf(run.tints[i]);
    return DrawQuads(std::span(sheet->quads).subspan(sheet->outlines),
                     std::span(pixels).first(run.tints.size() + 1));
  }
  // Tagged letters come in runs of one colour, which is converted once a run.
  Colour lastTag;
  Pixel lastTagged;
  bool anyTagged = false;
  DrawLayer(Font::Layer::Letter, [&](const RichCharacter& character) {
    if (!character.colour) return untagged;
    if (!anyTagged || *character.colour != lastTag) {
      lastTag = *character.colour;
      lastTagged = pixelOf(lastTag);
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

const GlyphRun::Sheet* TextPainter::Kept() {
  if (keeping != Keeping::Unasked) return keeping == Keeping::Kept ? &run.sheet : nullptr;
  keeping = Keeping::NotKept;
  const GlyphRun::Sheet& sheet = run.sheet;
  const auto stays = [&](const GlyphRun::Cell& cell) {
    return painter.atlas.Keep({cell.cell, cell.stamp});
  };
  if (sheet.level == GlyphRun::kNoLevel || sheet.shown != text.size() ||
      Font::LevelOf(AreaScale() * sheet.size * sheet.size) != sheet.level ||
      !std::ranges::all_of(std::span(sheet.cells).first(sheet.cellCount), stays)) {
    return nullptr;
  }
  keeping = Keeping::Kept;
  whole = FitsWhole(sheet);
  return &sheet;
}

bool TextPainter::FitsWhole(const GlyphRun::Sheet& sheet) const {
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

void TextPainter::DrawQuads(std::span<const GlyphRun::Quad> quads, std::span<const Pixel> pixels) {
  // A copy, which the batcher is not seen to change, so that it is read once for all the quads.
  const Affine toScreen = painter.state.toScreen;
  if (whole) {
    // Upright, as `ScreenQuad` places it: each corner from its own column and row.
    const float across = toScreen.x.x;
    const float down = toScreen.y.y;
    const Vec2 origin = toScreen.origin;
    Vertex* out = painter.batcher.Room(run.sheet.texture, quads.size());
    for (const GlyphRun::Quad& quad : quads) {
      const float left = across * quad.rect.min.x + origin.x;
      const float right = across * quad.rect.max.x + origin.x;
      const float bottom = down * quad.rect.min.y + origin.y;
      const float top = down * quad.rect.max.y + origin.y;
      out = Batcher::PutQuad(out, {left, bottom}, {right, bottom}, {right, top}, {left, top},
                             quad.uv, pixels[quad.tint]);
    }
    return;
  }
  for (const GlyphRun::Quad& quad : quads) {
    painter.batcher.AddQuad(quad.texture, {toScreen, quad.rect}, quad.uv, pixels[quad.tint],
                            painter.state);
  }
}

bool GlyphRun::Sheet::Holds(const RasterHold& hold) {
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

std::optional<std::uint32_t> GlyphRun::TintOf(const RichCharacter& character) {
  if (!character.colour) return 0;
  auto found = std::ranges::find(tints, *character.colour);
  if (found == tints.end()) {
    if (tints.size() == kMostTints) return std::nullopt;
    tints.push_back(*character.colour);
    found = tints.end() - 1;
  }
  return static_cast<std::uint32_t>(found - tints.begin()) + 1;
}

void TextPainter::KeepSheet(int level) {
  GlyphRun::Sheet& sheet = run.sheet;
  sheet.level = GlyphRun::kNoLevel;
  sheet.cellCount = 0;
  run.tints.clear();
  const auto past = std::ranges::partition_point(
      run.glyphs, [&](const GlyphRun::Glyph& glyph) { return glyph.index < text.size(); });
  const auto shown = static_cast<std::size_t>(past - run.glyphs.begin());
  if (shown == 0) return;
  // The outlines come first, and go if any is missing: a white stand-in, while the atlas gathers,
  // is held nowhere, and so are outlines never drawn.
  sheet.quads.resize(2 * shown);
  bool outlined = true;
  const float size = layout.characters[run.glyphs.front().index].size;
  for (std::size_t i = 0; i < shown; ++i) {
    const GlyphRun::Glyph& glyph = run.glyphs[i];
    const GlyphRun::Layer& letter = glyph.layers[static_cast<std::size_t>(Font::Layer::Letter)];
    const std::optional<std::uint32_t> tint = run.TintOf(text[glyph.index]);
    if (glyph.level != level || layout.characters[glyph.index].size != size || !tint ||
        !sheet.Holds(letter.hold)) {
      return;
    }
    sheet.quads[shown + i] = {letter.rect, letter.uv, letter.texture, *tint};
    const GlyphRun::Layer& outline = glyph.layers[static_cast<std::size_t>(Font::Layer::Outline)];
    outlined = outlined && sheet.Holds(outline.hold);
    if (outlined) sheet.quads[i] = {outline.rect, outline.uv, outline.texture, 0};
  }
  const auto outlines = static_cast<std::ptrdiff_t>(shown);
  if (!outlined) sheet.quads.erase(sheet.quads.begin(), sheet.quads.begin() + outlines);
  sheet.outlines = outlined ? shown : 0;
  const GlyphRun::Quad& first = sheet.quads.front();
  sheet.bounds = first.rect;
  sheet.texture = first.texture;
  sheet.oneTexture = true;
  for (const GlyphRun::Quad& quad : sheet.quads) {
    sheet.bounds.min = glm::min(sheet.bounds.min, glm::min(quad.rect.min, quad.rect.max));
    sheet.bounds.max = glm::max(sheet.bounds.max, glm::max(quad.rect.min, quad.rect.max));
    sheet.oneTexture = sheet.oneTexture && quad.texture == sheet.texture;
  }
  const Rect& reach = layout.reach;
  sheet.withinReach = sheet.bounds.min.x >= reach.min.x && sheet.bounds.min.y >= reach.min.y &&
                      sheet.bounds.max.x <= reach.max.x && sheet.bounds.max.y <= reach.max.y;
  sheet.size = size;
  sheet.level = level;
  sheet.shown = text.size();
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

#include "engine/text/text_painter.h"

#include <algorithm>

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
}

TextPainter::TextPainter(Painter& painter, std::span<const RichCharacter> text,
                         const TextLayout& layout, GlyphRun& run)
    : painter(painter), text(text), layout(layout), run(run) {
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

bool TextPainter::IsVisible() const {
  if (text.empty()) return false;
  const Vec2 reach = layout.extent + layout.characters.front().size;
  const Vec2 first = layout.characters.front().pen;
  return painter.IsVisible({painter.state.toScreen, {first - reach, first + reach}});
}

void TextPainter::DrawOutlines(Colour colour) {
  // Outlines overlap each other and lie under the letters, so they must fade faster to look even.
  colour.a *= painter.state.alpha;
  const Pixel pixel = Premultiplied(colour.WithAlpha(colour.a * colour.a));
  if (pixel == Pixel{}) return;
  DrawLayer(Font::Layer::Outline, [pixel](const RichCharacter&) { return pixel; });
}

void TextPainter::DrawLetters(const Paint& paint) {
  const auto pixelOf = [&](Colour colour) {
    colour.a *= paint.colour.a * painter.state.alpha;
    if (paint.grey) colour = Greyed(colour);
    return Premultiplied(colour.Towards(kWhite.WithAlpha(colour.a), paint.flash), paint.blend);
  };
  const Pixel untagged = pixelOf(paint.colour.WithAlpha(1));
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
    const Vec2 centre = pen + Vec2{TextLayout::kSpriteAdvance, font.CapHeight()} * (size / 2);
    const Picture picture = sheet[static_cast<std::size_t>(text[i].sprite)];
    const Rect box = Rect::Around(centre, Vec2{TextLayout::kSpriteSide * size});
    painter.Draw(picture, picture.FittedIn(box), untinted);
  }
}

template <class ColourOf>
void TextPainter::DrawLayer(Font::Layer layer, ColourOf colourOf) {
  const Affine& toScreen = painter.state.toScreen;
  const float areaScale = glm::dot(toScreen.y, toScreen.y);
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
}

void TextPainter::Find(GlyphRun::Glyph& glyph, Font::Layer layer) {
  GlyphRun::Layer& held = glyph.layers[static_cast<std::size_t>(layer)];
  const auto [pen, size] = layout.characters[glyph.index];
  const Raster& raster =
      font.RasterFor(painter.atlas, text[glyph.index].code, glyph.level, layer, held.hold);
  held.texture = raster.texture;
  held.uv = raster.uv;
  held.rect = {pen + raster.covers.min * size, pen + raster.covers.max * size};
}

}  // namespace vantor

#include "engine/text/text_painter.h"

#include "engine/render/batcher.h"

namespace vantor {
namespace {

Colour Greyed(Colour colour) {
  const float brightness = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
  return {brightness, brightness, brightness, colour.a};
}

}  // namespace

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
  for (std::size_t i = 0; i < text.size(); ++i) DrawGlyph(i, Font::Layer::Outline, pixel);
}

void TextPainter::DrawLetters(const Paint& paint) {
  const auto pixelOf = [&](Colour colour) {
    colour.a *= paint.colour.a * painter.state.alpha;
    if (paint.grey) colour = Greyed(colour);
    return Premultiplied(colour.Towards(kWhite.WithAlpha(colour.a), paint.flash), paint.blend);
  };
  const Pixel untagged = pixelOf(paint.colour.WithAlpha(1));
  for (std::size_t i = 0; i < text.size(); ++i) {
    DrawGlyph(i, Font::Layer::Letter, text[i].colour ? pixelOf(*text[i].colour) : untagged);
  }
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

void TextPainter::DrawGlyph(std::size_t index, Font::Layer layer, Pixel colour) {
  if (text[index].code <= ' ') return;
  const auto [pen, size] = layout.characters[index];
  const Affine& toScreen = painter.state.toScreen;
  const float emArea = glm::dot(toScreen.y, toScreen.y) * size * size;
  const Raster& raster = font.RasterFor(painter.atlas, text[index].code, emArea, layer);
  const Rect rect{pen + raster.covers.min * size, pen + raster.covers.max * size};
  painter.batcher.AddQuad(raster.texture, {toScreen, rect}, raster.uv, colour, painter.state);
}

}  // namespace vantor

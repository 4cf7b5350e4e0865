#include "engine/text/label.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace vantor {

Label::Label(std::string_view text, float fontSize) : text(text), format{.size = fontSize} {
// A label is not of standard layout, but its members lie where it declares them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  static_assert(offsetof(Label, run) + GlyphRun::kReadEachFrame <= 4 * 64);
#pragma GCC diagnostic pop
}

Label& Label::SetText(std::string_view value) {
  if (text == value) return *this;
  text = value;
  return Changed();
}

Label& Label::SetFontSize(float pixels) {
  format.size = pixels;
  return Changed();
}

Label& Label::SetAlign(Align across, VerticalAlign down) {
  format.align = across;
  format.verticalAlign = down;
  return Changed();
}

Label& Label::SetWrap(bool on) {
  format.wrap = on;
  return Changed();
}

Label& Label::SetShrink(bool on) {
  format.shrink = on;
  return Changed();
}

Label& Label::SetLineSpacing(float timesSize) {
  format.lineSpacing = timesSize;
  return Changed();
}

Label& Label::SetOutline(std::optional<Colour> colour) {
  outline = colour;
  return *this;
}

Label& Label::SetSprites(std::vector<Picture> sheet) {
  sprites = std::move(sheet);
  hasSprites = !sprites.empty();
  return *this;
}

Label& Label::InWorld(int order) {
  unitsPerPixel = kUnitsPerPixel;
  SetOrder(order);
  return Changed();
}

Label& Label::SetVisibleCharacters(int count) {
  visibleCharacters = std::max(count, 0);
  return *this;
}

Label& Label::Changed() {
  parsed = laidOut = false;
  return *this;
}

int Label::CharacterCount() const { return static_cast<int>(Characters().size()); }

const std::vector<RichCharacter>& Label::Characters() const {
  // Written only when it changes, so that a frame which draws the label leaves its lines clean.
  if (!parsed) {
    ParseRichText(text, format.size, characters);
    parsed = true;
  }
  return characters;
}

Vec2 Label::PreferredSize(float width) const {
  TextFormat unshrunk = format;
  unshrunk.shrink = false;
  TextLayout trial;
  trial.Set(Characters(), unshrunk, {{0, 0}, {width / unitsPerPixel, 0}});
  return trial.extent * unitsPerPixel;
}

const TextLayout& Label::Layout() const {
  const Rect local = GetNode().LocalRect();
  if (!laidOut || local.min != layoutRect.min || local.max != layoutRect.max) {
    layout.Set(Characters(), format, {local.min / unitsPerPixel, local.max / unitsPerPixel});
    layoutRect = local;
    laidOut = runOutdated = true;
  }
  return layout;
}

void Label::Draw(Painter& painter) {
  const auto shown = static_cast<std::size_t>(std::min(visibleCharacters, CharacterCount()));
  painter.Transform({{unitsPerPixel, 0}, {0, unitsPerPixel}});
  // A rectangle that has not changed since this label measured it is not measured again: most
  // labels keep theirs for life, and a hit's number has thousands of them showing.
  const bool measured = laidOut && painter.RectSeen();
  const TextLayout& laidOutText = measured ? layout : Layout();
  if (!measured) GetNode().NoteRectSeen(*this);
  if (runOutdated) {
    runOutdated = false;
    run.Clear();
  }
  TextPainter pen(painter, std::span(characters).first(shown), laidOutText, run);
  if (!pen.IsVisible()) return;
  pen.Draw(outline ? std::optional(outline->WithAlpha(outline->a * Alpha())) : std::nullopt,
           GetPaint());
  if (hasSprites) pen.DrawSprites(sprites, GetPaint());
}

}  // namespace vantor

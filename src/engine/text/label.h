#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painter.h"

namespace vantor {

/// The colour of every outline.
inline constexpr Colour kInk = Colour::Hex(0x241a3a);

/// Rich text in its node's rectangle, on a canvas or in the world: white, centred and outlined in
/// ink unless told otherwise. It wraps and then shrinks rather than spill; a rectangle of size zero
/// sets no limit. The tint is the colour of the letters. Setters chain.
///
/// Each starts a cache line, so that what drawing it reads every frame fills just four.
class alignas(64) Label final : public Cloneable<Label, Drawable> {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  /// The size is in pixels of the screen.
  explicit Label(std::string_view text = {}, float fontSize = 40);

  const std::string& Text() const { return text; }
  Label& SetText(std::string_view value);
  /// As it reads, without its tags.
  std::string PlainText() const { return StripTags(text); }

  float FontSize() const { return format.size; }
  Label& SetFontSize(float pixels);
  Label& SetAlign(Align across, VerticalAlign down = VerticalAlign::Middle);
  Label& SetWrap(bool on);
  Label& SetShrink(bool on);
  Label& SetLineSpacing(float timesSize);
  /// The outline and its drop; none gives plain letters, as on a cream panel.
  Label& SetOutline(std::optional<Colour> colour);
  /// The pictures that `<sprite=n>` counts in.
  Label& SetSprites(std::vector<Picture> sheet);
  /// For a node measured in world units: the letters keep their size in pixels of the screen.
  Label& InWorld(int order = 0);

  /// Characters and inline pictures, not counting tags.
  int CharacterCount() const;
  /// Shows only so many of them, each where it will stand in the whole text.
  int VisibleCharacters() const { return visibleCharacters; }
  Label& SetVisibleCharacters(int count);

  /// The room that the text takes unshrunk, in its node's units, wrapped to `width` if not zero.
  Vec2 PreferredSize(float width = 0) const;
  /// The text as it is set in the node's present rectangle, in pixels.
  const TextLayout& Layout() const;

  void Draw(Painter& painter) override;

 private:
  const std::vector<RichCharacter>& Characters() const;
  Label& Changed();

  // What drawing it as kept reads every frame lies together after the drawable's own, up to the
  // end of the run's part of it: as a label starts a cache line, in its first four.
  float unitsPerPixel = 1;
  int visibleCharacters = kAllCharacters;
  /// The node's rectangle that it was set in.
  mutable Rect layoutRect;
  std::optional<Colour> outline = kInk;
  mutable bool parsed = false;
  mutable bool laidOut = false;
  /// Set when the layout is made again, which outdates the run.
  mutable bool runOutdated = false;
  bool hasSprites = false;
  // Worked out only when asked for, so that a label which nobody sees costs nothing.
  mutable std::vector<RichCharacter> characters;
  GlyphRun run;

  mutable TextLayout layout;
  std::string text;
  TextFormat format;
  std::vector<Picture> sprites;
};

}  // namespace vantor

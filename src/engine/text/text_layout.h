#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/text/rich_text.h"

namespace vantor {

enum class Align : std::uint8_t { Left, Centre, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// How a text is set. Sizes are pixels.
struct TextFormat {
  float size = 40;
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  /// Breaks lines between words, where the box is too narrow and has room for more lines.
  bool wrap = true;
  /// Makes the text smaller until it fits the box.
  bool shrink = true;
  /// From one baseline to the next, against the size.
  float lineSpacing = 1.2f;
};

/// Where one character stands: the left end of its baseline, and its size.
struct PlacedCharacter {
  Vec2 pen;
  float size = 0;
};

/// A text set in a box.
struct TextLayout {
  /// An inline picture's side and the room that it takes, against the size of the text.
  static constexpr float kSpriteSide = 1.15f;
  static constexpr float kSpriteAdvance = 1.2f;

  /// One for each character of the text.
  std::vector<PlacedCharacter> characters;
  Vec2 extent;
  int lineCount = 0;
  /// Below 1 if it had to shrink.
  float scale = 1;
  /// Holds every character however it is aligned, so that a glance tells whether any of it shows:
  /// the first character's place, widened all round by the extent and its size.
  Rect reach;

  /// A side of the box that is zero sets no limit; the text is then aligned about that line.
  void Set(std::span<const RichCharacter> text, const TextFormat& format, const Rect& box);
};

}  // namespace vantor

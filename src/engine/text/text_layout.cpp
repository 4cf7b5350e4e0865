#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/font.h"

namespace vantor {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// A box made from a text's own preferred size must hold it, whatever the rounding.
constexpr float kSlackPixels = 0.05f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestScale = 0.05f;
/// A word too long for the box is made smaller down to here, and only then broken.
constexpr float kBreakWordsScale = 0.4f;

bool IsLetter(const RichCharacter& character) {
  return character.sprite == RichCharacter::kNoSprite && character.code >= ' ';
}

/// How far along the room that is left over a thing is put: none, half or all of the way.
template <class Alignment>
float ShareOf(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

/// Breaks one text into lines, as often as it takes to fit. It measures at full size.
class LineBreaker {
 public:
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    /// The size of its largest character.
    float size = 0;
    /// From the top of the text to the top of this line.
    float top = 0;
  };

  LineBreaker(std::span<const RichCharacter> text, const TextFormat& format)
      : text(text), format(format), advances(text.size()) {
    Font& font = Font::Current();
    for (std::size_t i = 0; i < text.size(); ++i) {
      float ems = text[i].sprite == RichCharacter::kNoSprite ? 0 : TextLayout::kSpriteAdvance;
      if (IsLetter(text[i])) {
        const bool paired = i + 1 < text.size() && IsLetter(text[i + 1]);
        ems = font.Advance(text[i].code) +
              (paired ? font.Kerning(text[i].code, text[i + 1].code) : 0);
      }
      advances[i] = ems * text[i].scale * format.size;
    }
  }

  /// Returns the extent of the lines.
  Vec2 Break(float widthLimit, bool breakWords) {
    lines.clear();
    Vec2 extent;
    for (std::size_t begin = 0; begin < text.size(); begin = lines.back().end) {
      Line line = LineFrom(begin, widthLimit, breakWords);
      if (!lines.empty()) {
        line.top = extent.y + (format.lineSpacing - 1) * (line.size + lines.back().size) / 2;
      }
      extent = {std::max(extent.x, line.width), line.top + line.size};
      lines.push_back(line);
    }
    return extent;
  }

  const std::vector<Line>& Lines() const { return lines; }
  float AdvanceOf(std::size_t index) const { return advances[index]; }

 private:
  Line LineFrom(std::size_t begin, float widthLimit, bool breakWords) const {
    Line line{begin, begin};
    Line lastWholeWord = line;
    float pen = 0;
    while (line.end < text.size()) {
      const RichCharacter& character = text[line.end];
      const bool blank = character.code == ' ' || character.code == '\n';
      pen += advances[line.end];
      if (!blank && pen > widthLimit) {
        if (lastWholeWord.width > 0) return lastWholeWord;
        if (breakWords && line.end > begin) return line;
      }
      ++line.end;
      if (!blank) line.width = pen;
      if (!blank || line.size == 0) line.size = std::max(line.size, character.scale * format.size);
      if (character.code == '\n') break;
      if (blank) lastWholeWord = line;
    }
    return line;
  }

  std::span<const RichCharacter> text;
  const TextFormat& format;
  std::vector<float> advances;
  std::vector<Line> lines;
};

}  // namespace

void TextLayout::Set(std::span<const RichCharacter> text, const TextFormat& format,
                     const Rect& box) {
  const auto limitOf = [](float side) { return side > 0 ? side + kSlackPixels : kUnlimited; };
  const Vec2 room{limitOf(box.Size().x), limitOf(box.Size().y)};
  LineBreaker breaker(text, format);
  for (scale = 1;; scale *= kShrinkStep) {
    const bool breakWords = !format.shrink || scale < kBreakWordsScale;
    extent = breaker.Break(format.wrap ? room.x / scale : kUnlimited, breakWords) * scale;
    const bool fits = extent.x <= room.x && extent.y <= room.y;
    if (fits || !format.shrink || scale < kSmallestScale) break;
  }

  lineCount = static_cast<int>(breaker.Lines().size());
  characters.resize(text.size());
  const float top = box.max.y - (box.Size().y - extent.y) * ShareOf(format.verticalAlign);
  // Capitals stand in the middle of their line, which is what the eye takes as centred.
  const float baselineEms = (1 + Font::Current().CapHeight()) / 2;
  for (const LineBreaker::Line& line : breaker.Lines()) {
    Vec2 pen{box.min.x + (box.Size().x - line.width * scale) * ShareOf(format.align),
             top - (line.top + line.size * baselineEms) * scale};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      characters[i] = {pen, format.size * text[i].scale * scale};
      pen.x += breaker.AdvanceOf(i) * scale;
    }
  }
  if (characters.empty()) {
    reach = {};
    return;
  }
  const Vec2 widening = extent + characters.front().size;
  reach = {characters.front().pen - widening, characters.front().pen + widening};
}

}  // namespace vantor

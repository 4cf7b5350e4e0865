/*
 * Turns tagged UTF-8 into characters that carry their colour and scale, or into bare text. Both
 * functions run the same Reader, so they agree on what counts as a tag. At an opening angle
 * bracket it tries a tag up to the next closing one, and failing that takes a single character,
 * styled by the innermost open colour and size.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace vantor {
namespace {

constexpr char32_t kReplacement = 0xfffd;

/// Takes one character off the front of UTF-8 text.
char32_t TakeCharacter(std::string_view& text) {
  // Needs text that is not empty, and takes at least one byte, so that reading ends. The leading
  // ones count the bytes: 0xc3 0xa9 has two, which gives 3 << 6 | 0x29 = 0xe9.
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7fu >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is left in place, as it may begin the next character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    code = code << 6 | static_cast<char32_t>(text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return code;
}

template <class T>
std::optional<T> NumberIn(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be the number, so 12px fails; the negated test turns away not-a-number as
  // well.
  if (error != std::errc() || end != text.data() + text.size() || !(number >= 0)) return {};
  return number;
}

/// Walks a text, keeping track of the tags that are open.
class Reader {
 public:
  explicit Reader(float fontSize) : fontSize(fontSize) {}

  /// Gives `take` each character, with the bytes that it reads as.
  template <class Take>
  void Read(std::string_view text, Take take) {
    while (!text.empty()) {
      const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
      if (close != std::string_view::npos && ReadTag(text.substr(1, close - 1), take)) {
        text.remove_prefix(close + 1);
        continue;
      }
      const std::string_view before = text;
      const char32_t code = TakeCharacter(text);
      if (code != '\r') take(Styled(code), before.substr(0, before.size() - text.size()));
    }
  }

 private:
  RichCharacter Styled(char32_t code, int sprite = RichCharacter::kNoSprite) const {
    return {code, sprite, scales.empty() ? 1 : scales.back(),
            colours.empty() ? std::optional<Colour>() : colours.back()};
  }

  // False means that nothing was taken or opened, and the bracket then reads as plain text.
  template <class Take>
  bool ReadTag(std::string_view tag, Take& take) {
    if (tag == "/color") return Close(colours);
    if (tag == "/size") return Close(scales);
    if (tag == "br") {
      take(Styled('\n'), "\n");
      return true;
    }
    const std::size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = tag.substr(equals + 1);
    if (name == "color") return Open(colours, Colour::Parse(value));
    if (name == "size") return Open(scales, ScaleIn(value));
    const auto sprite = name == "sprite" ? NumberIn<int>(value) : std::nullopt;
    // The empty bytes keep pictures out of what StripTags returns.
    if (sprite) take(Styled(0, *sprite), "");
    return sprite.has_value();
  }

  std::optional<float> ScaleIn(std::string_view value) const {
    constexpr float kLargestScale = 100;
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    const auto number = NumberIn<float>(value);
    if (!number) return {};
    // At a font size of 40, 60 gives 1.5 and 50% gives 0.5, whatever size tag lies around it.
    return std::min(kLargestScale, *number / (percent ? 100 : fontSize));
  }

  template <class T>
  static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    // A closing tag with nothing open is swallowed, not shown.
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  float fontSize;
  std::vector<Colour> colours;
  std::vector<float> scales;
};

}  // namespace

void ParseRichText(std::string_view text, float fontSize, std::vector<RichCharacter>& characters) {
  characters.clear();
  Reader(fontSize).Read(text, [&characters](const RichCharacter& character, std::string_view) {
    characters.push_back(character);
  });
}

std::string StripTags(std::string_view text) {
  std::string plain;
  // The font size only affects scales, which are dropped here, so 1 will do.
  Reader(1).Read(text, [&plain](const RichCharacter&, std::string_view bytes) { plain += bytes; });
  return plain;
}

}  // namespace vantor

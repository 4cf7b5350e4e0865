#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/colour.h"

namespace vantor {

/// One character of a text, or one inline picture, with what the tags around it say.
struct RichCharacter {
  static constexpr int kNoSprite = -1;

  char32_t code = 0;
  /// Its place in the label's sheet of pictures.
  int sprite = kNoSprite;
  /// Against the label's own size.
  float scale = 1;
  std::optional<Colour> colour;
};

/// Reads UTF-8 with the tags `<color=#hex>`, `<size=n>`, `<size=n%>`, `<sprite=n>` and `<br>`. Tags
/// nest and need not be closed; anything else in angle brackets is plain text.
void ParseRichText(std::string_view text, float fontSize, std::vector<RichCharacter>& characters);

/// The text as it reads, without tags or inline pictures.
std::string StripTags(std::string_view text);

}  // namespace vantor

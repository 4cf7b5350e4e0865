/*
 * Parses colour text strictly, giving nothing for a wrong length or a stray character.
 */
#include "engine/math/colour.h"

#include <charconv>

namespace vantor {

std::optional<Colour> Colour::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  if (text.size() == 7) return Hex(value);
  // The last two digits are the alpha: "#ff000080" is red at 128 / 255.
  return Hex(value >> 8, static_cast<float>(value & 0xff) / 255);
}

}  // namespace vantor

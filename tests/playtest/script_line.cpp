/*
 * Splits a script line into words all at once, then hands them out one by one. The typed readers
 * rest on each other: `Point` and `Count` on `Number`, and that on `Text`, which moves `next` on.
 * A word is therefore used up even if it then proves not to be a number.
 */
#include "playtest/script_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "playtest/driver.h"

namespace vantor {
namespace {

// The `\r` lets a script with Windows line ends read the same.
constexpr std::string_view kSpaces = " \t\r";
constexpr double kLargestAmount = 1e6;

/// Takes a quoted text, with both its quotes, off the front of `rest`.
std::string TakeQuoted(std::string_view& rest) {
  std::string text;
  for (std::size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == '"') {
      rest.remove_prefix(i + 1);
      return text;
    }
    // Given `"a\"b" c`, the text is `a"b` and ` c` is left in `rest`. A backslash that ends the
    // line escapes nothing, and the quote is then reported as not closed.
    const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
    if (escaped) ++i;
    text += escaped && rest[i] == 'n' ? '\n' : rest[i];
  }
  throw PlayFailure("a quote is not closed");
}

}  // namespace

ScriptLine::ScriptLine(std::string_view text) {
  while (true) {
    // When only spaces are left the search returns `npos`, which `min` cuts down to the size, so
    // that the text becomes empty.
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    // Looked at only where a word begins, so `a#b` is one word and a quoted `#` is plain text.
    if (text.empty() || text.front() == '#') return;
    if (text.front() == '"') {
      words.push_back({TakeQuoted(text), true});
    } else {
      words.push_back({std::string(text.substr(0, text.find_first_of(kSpaces)))});
      text.remove_prefix(words.back().text.size());
    }
  }
}

std::string ScriptLine::Text() {
  if (AtEnd()) throw PlayFailure("an argument is missing");
  return words[next++].text;
}

float ScriptLine::Number() { return static_cast<float>(ParseAmount(Text())); }

int ScriptLine::Count() {
  // Amounts stop at 1e6, well below 2^24, so a float holds every whole number allowed here
  // exactly.
  const float number = Number();
  if (number != std::floor(number)) throw PlayFailure(fmt::format("{} is not whole", number));
  return static_cast<int>(number);
}

Vec2 ScriptLine::Point() {
  const float x = Number();
  return {x, Number()};
}

double ParseAmount(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Reading must reach the end, which refuses `12px`. The range test is written as a negation
  // because comparisons with NaN are false, so NaN is refused along with negative and infinite
  // values.
  if (error != std::errc() || stop != end || !(number >= 0 && number <= kLargestAmount)) {
    throw PlayFailure(fmt::format("\"{}\" is not a number from 0 to {}", text, kLargestAmount));
  }
  return number;
}

}  // namespace vantor

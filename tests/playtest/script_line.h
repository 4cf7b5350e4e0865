#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.h"

namespace vantor {

/// One line of a script: a command and its arguments, which are taken in order. Whatever does not
/// fit throws a `PlayFailure`.
class ScriptLine {
 public:
  /// Words are parted by spaces; double quotes keep a text whole, and in it a backslash escapes the
  /// next character (`\n` is a line break). A `#` before a word starts a comment.
  explicit ScriptLine(std::string_view text);

  bool AtEnd() const { return next == words.size(); }
  bool NextIsQuoted() const { return !AtEnd() && words[next].quoted; }

  std::string Text();
  /// Not negative.
  float Number();
  float NumberOr(float fallback) { return AtEnd() ? fallback : Number(); }
  int Count();
  Vec2 Point();

 private:
  struct Word {
    std::string text;
    bool quoted = false;
  };

  std::vector<Word> words;
  std::size_t next = 0;
};

/// The whole text as a finite number that is not negative.
double ParseAmount(std::string_view text);

}  // namespace vantor

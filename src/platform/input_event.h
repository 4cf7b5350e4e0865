#pragma once

#include <string>

namespace vantor {

/// One thing that the player did, from a window or from a script.
struct InputEvent {
  enum class Kind { Press, Move, Release, Wheel, Back, Text, Erase, Enter };

  Kind kind = Kind::Move;
  /// Where the finger is, in pixels from the top left of the 1080 x 1920 screen.
  float x = 0;
  float y = 0;
  /// Notches of the wheel; positive is away from the player.
  float wheel = 0;
  /// What was typed, as UTF-8.
  std::string text;
};

}  // namespace vantor

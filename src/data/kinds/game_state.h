#pragma once

namespace vantor {

/// The game's top-level states. The numbers are also the ids of the events that announce them.
enum class GameState {
  None = 1000,
  StartPlaying,
  Playing,
  Pause,
  Reviva,
  Resume,
  ReturnHome,
  Quit,
  Win,
  Lose,
  RevivalSucsset
};

}  // namespace vantor

#pragma once

#include <array>
#include <vector>

namespace vantor {

/// How many step templates each of the six tutorials runs through; the scripted ones have none.
inline constexpr std::array<int, 6> kTutorialStepCounts = {9, 0, 0, 3, 0, 0};

struct TutorialInfo {
  int CurrentTut = 0;  ///< The step shown last.
  bool Completed = false;
};

/// The player's progress through the tutorials: 0 the first battle, 1 the home tour, 2 the shop
/// box, 3 the ability tree, 4 the hero upgrade, 5 the hero skill.
struct TutorialData {
  int CurrentTutorial = 0;
  std::vector<TutorialInfo> DataTutorials;

  bool CheckTusCompleted(int index) const { return DataTutorials.at(index).Completed; }
  bool AllCompleted() const;
  /// Whether a tutorial is the next in line: still open, and the one before it done.
  bool CanShowTutorial(int index) const;

  void SetTutorialCompleted(int index) { SetSatausTutorial(index, true); }
  /// An index outside the list is ignored.
  void SetSatausTutorial(int index, bool completed);
  /// Moves the running tutorial's cursor.
  void SetCurrentTutorial(int step) { DataTutorials.at(CurrentTutorial).CurrentTut = step; }
  /// Starts every tutorial afresh.
  void FillData() { DataTutorials.assign(kTutorialStepCounts.size(), {}); }
};

}  // namespace vantor

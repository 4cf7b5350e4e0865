/*
 * Answers from the Completed flags which tutorial may run next; an empty list counts as all
 * completed.
 */
#include "data/records/tutorial_data.h"

#include <algorithm>

namespace vantor {

bool TutorialData::AllCompleted() const {
  return std::ranges::all_of(DataTutorials, &TutorialInfo::Completed);
}

// Index 0 has no predecessor, and the short circuit avoids looking up -1.
bool TutorialData::CanShowTutorial(int index) const {
  return !CheckTusCompleted(index) && (index == 0 || CheckTusCompleted(index - 1));
}

void TutorialData::SetSatausTutorial(int index, bool completed) {
  if (index >= 0 && index < std::ssize(DataTutorials)) DataTutorials[index].Completed = completed;
}

}  // namespace vantor

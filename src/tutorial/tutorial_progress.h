#pragma once

#include "data/data_dynamic.h"

namespace vantor {

/// The six tutorials, by their numbers in the save.
enum TutorialId : int {
  kFirstBattleTutorial,
  kTourTutorial,
  kShopBoxTutorial,
  kAbilityTreeTutorial,
  kHeroUpgradeTutorial,
  kHeroSkillTutorial
};

inline bool IsCompleted(TutorialId id) { return DataDynamic::TutorialData().CheckTusCompleted(id); }
inline void MarkCompleted(TutorialId id) { DataDynamic::TutorialData().SetTutorialCompleted(id); }

}  // namespace vantor

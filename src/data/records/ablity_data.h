#pragma once

#include <string>
#include <vector>

namespace vantor {

/// Which nodes of the ability tree the player has bought.
struct AblityData {
  struct AblityDataContaier {
    std::string des;
    bool IsUnlocked = false;

    void SetUnlock(bool unlocked) { IsUnlocked = unlocked; }
  };

  std::vector<AblityDataContaier> Data;  ///< By AbilityItem::index.
  // These two belong to the save format; no rule reads them.
  int NormalAbilityUnlocked = 0;
  int SpecialAbilityUnlocked = 0;
  int PercentSpin = 0;  ///< A chance read by the lucky wheel.
};

}  // namespace vantor

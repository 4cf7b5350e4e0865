#pragma once

#include <array>
#include <vector>
#include "data/kinds/powerup_rarity.h"
#include "data/kinds/powerup_type.h"

namespace vantor {

/// The three powerups of a pick. It remembers the last offer, and avoids repeating most of it.
class PowerupOffer {
 public:
  static constexpr std::size_t kSlots = 3;
  using Types = std::array<PowerupType, kSlots>;

  const Types& PowerupTypes() const { return powerupTypes; }
  /// Draws a new offer from the run's pool, which must not be empty.
  void Pool();

 private:
  PowerupType DrawSlot();
  std::vector<PowerupType> Candidates();
  PowerupRarity RollRarity();
  std::vector<PowerupType> NotOnOffer(std::vector<PowerupType> types) const;

  Types powerupTypes{PowerupType::NumberOfTypes, PowerupType::NumberOfTypes,
                     PowerupType::NumberOfTypes};
  /// An extra chance of an elite, which grows with each slot of one offer.
  int pityPercent = 0;
};

inline constexpr std::size_t kPieceTrialSlots = 9;
using PieceTrialSet = std::array<PowerupType, kPieceTrialSlots>;

/// Nine different powerups, each for a drawn ball kind and rarity. A slot that none fits gets P_1.
PieceTrialSet DrawPieceTrialSet();

/// Makes a powerup the run's, saves the run, and takes `offered` out of the pool.
void GrantPowerup(PowerupType type, PowerupType offered);

}  // namespace vantor

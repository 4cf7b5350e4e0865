/*
 * Draws the powerups for the two kinds of pick and records the one that is taken. An offer of
 * three is drawn slot by slot from the run's pool, narrowed by rarity once a special ball is held,
 * and widened again when nothing is left. The set of nine instead matches each slot to a drawn
 * ball kind and rarity, working on its own copy of the pool. A developer's list can override slots
 * in both. Only GrantPowerup asks for the run's pool to be updated.
 */
#include "battle/screens/picks/powerup_offers.h"

#include <algorithm>
#include <optional>
#include "battle/developer_switches.h"
#include "battle/level_manager.h"
#include "battle/resume/rezone_container.h"
#include "board/balls/ball_hub.h"
#include "data/data_constants.h"
#include "engine/math/random.h"
#include "platform/log.h"
#include "powerups/offers/powerup_calculator.h"
#include "powerups/offers/powerup_default.h"
#include "powerups/powerup_hub.h"

namespace vantor {
namespace {

constexpr int kElitePercent = 10;
constexpr int kPityStepPercent = 5;

const std::vector<PowerupType>& OfferPool() {
  return DataConstants::PowerupCalculator().PowerupInGame;
}

const PowerupContainer& Entry(PowerupType type) {
  return *DataConstants::PowerupData().GetPowerup(type);
}

/// What the developer's list puts in a slot, while its switch is on and as far as it goes.
std::optional<PowerupType> Forced(std::size_t slot) {
  const DeveloperSwitches& switches = Switches();
  // A list of two types forces slots 0 and 1 and leaves the others to chance.
  if (!switches.hackPowerup || slot >= switches.powerups.size()) return std::nullopt;
  return switches.powerups[slot];
}

bool HoldsSpecialBall() {
  return std::ranges::any_of(Level().ballHub->listBall,
                             [](BallType kind) { return kind != BallType::B_0; });
}

}  // namespace

void PowerupOffer::Pool() {
  pityPercent = 0;
  // Slots not yet redrawn still hold the last offer and are avoided too. After A, B, C, slot 0
  // avoids B and C but may draw A again, while slot 1 avoids the new first type and C.
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    // Standing in the slot while it is drawn is what keeps P_1 out of ordinary offers.
    powerupTypes[slot] = PowerupType::P_1;
    // The kind plays no part here, but drawing it uses up the lean that a picked ball has earned.
    DataConstants::PowerupCalculator().GetPowerupSet();
    const std::optional<PowerupType> forced = Forced(slot);
    powerupTypes[slot] = forced ? *forced : DrawSlot();
  }
}

PowerupType PowerupOffer::DrawSlot() {
  std::vector<PowerupType> candidates = NotOnOffer(Candidates());
  if (candidates.empty()) {
    Log::Warning("powerupOnSelected.Count == 0");
    candidates = NotOnOffer(OfferPool());
  }
  // When each type in the pool is already on offer, repeating one is the only way to fill the
  // slot, as with a pool of two types and three slots.
  if (candidates.empty()) candidates = OfferPool();
  return Random::Rules().Pick(candidates);
}

std::vector<PowerupType> PowerupOffer::Candidates() {
  std::vector<PowerupType> candidates = OfferPool();
  // Without a special ball no rarity is rolled, so the extra elite chance does not grow either.
  if (!HoldsSpecialBall()) return candidates;
  // The rarity is rolled once, when the lambda is made, so all types are held against the same
  // result.
  std::erase_if(candidates, [rarity = RollRarity()](PowerupType type) {
    return Entry(type).IsBasic() || Entry(type).Rarity != rarity;
  });
  return candidates.empty() ? OfferPool() : candidates;
}

PowerupRarity PowerupOffer::RollRarity() {
  // If no extra roll succeeds, it stands at 0, 5 and 10 percent for the three slots. With the
  // ordinary 10 percent after it, the third slot has 10 + 90 * 0.1 = 19 percent. Only a success
  // here resets it; an ordinary elite does not.
  if (Random::Rules().Chance(pityPercent)) {
    pityPercent = 0;
    return PowerupRarity::Elite;
  }
  pityPercent += kPityStepPercent;
  return Random::Rules().Chance(kElitePercent) ? PowerupRarity::Elite : PowerupRarity::Normal;
}

std::vector<PowerupType> PowerupOffer::NotOnOffer(std::vector<PowerupType> types) const {
  for (const PowerupType offered : powerupTypes) std::erase(types, offered);
  return types;
}

PieceTrialSet DrawPieceTrialSet() {
  PowerupCalculator& odds = DataConstants::PowerupCalculator();
  std::vector<PowerupType> unused = OfferPool();
  PieceTrialSet set{};
  for (std::size_t slot = 0; slot < set.size(); ++slot) {
    // Kind and rarity are drawn even for a slot that is then forced, so the calculator is asked
    // equally often either way.
    const BallType kind = odds.GetPowerupSet();
    const PowerupRarity rarity = odds.GetRarityPowerup();
    std::vector<PowerupType> candidates = unused;
    std::erase_if(candidates, [kind, rarity](PowerupType type) {
      return !Entry(type).CheckUnlock(kind) || Entry(type).Rarity != rarity;
    });
    if (const std::optional<PowerupType> forced = Forced(slot)) {
      set[slot] = *forced;
    } else if (candidates.empty()) {
      Log::Error("Not Enought Powerup To Select");
      set[slot] = PowerupType::P_1;
    } else {
      set[slot] = Random::Rules().Pick(candidates);
    }
    // Forced types are removed as well, so no later slot can draw them. P_1 as a filler may still
    // stand in several slots.
    std::erase(unused, set[slot]);
  }
  return set;
}

void GrantPowerup(PowerupType type, PowerupType offered) {
  // The powerup is activated before the save, so that the save follows the change.
  Level().powerupHub->Active(type, true);
  Snapshot().SaveData();
  DataConstants::PowerupCalculator().UpdateListPowerupInGame(offered);
}

}  // namespace vantor

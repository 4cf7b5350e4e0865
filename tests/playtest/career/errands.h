#pragma once

namespace vantor {

class HomeHand;

// What a player does between battles. Each errand starts and ends on the campaign page, and reads
// the player's state only for what the screens would show.

/// Takes every chest, gift, task reward and pack that is due, but never a gem pack.
void ClaimWhatIsDue(HomeHand& hand);
/// Opens boxes with keys and gems, and unlocks the heroes whose pieces are complete.
void GrowCollection(HomeHand& hand);
/// Spends coins, stones and crystals on balls, the hero and abilities, the cheapest first.
void BuyUpgrades(HomeHand& hand);

}  // namespace vantor

#pragma once

#include "data/kinds/ball_type.h"
#include "data/kinds/hero_type.h"

// What the collection and the ability tree charge, and whether the player may buy now. Every
// purchase tests this again itself, so a button that is out of date can never overspend.

namespace vantor {

struct AbilityItem;

/// The collection and the ability tree open with the second zone.
bool UpgradesAreOpen();

/// Whether the ball is owned, below the highest level, and its pieces and coins are there.
bool CanUpgradeBall(BallType type);
/// Leaves out the basic ball, which grows with the first hero.
bool CanUpgradeAnyBall();
/// Each purchase answers whether it was made.
bool UpgradeBall(BallType type);

/// The coins that raise a hero from that level.
int HeroUpgradeCost(int level);
/// A hero never rises above the account's level.
bool CanUpgradeHero(HeroType type);
bool UpgradeHero(HeroType type);

/// A hero's two passives.
enum class Passive { First, Second };
int PassiveLevel(HeroType type, Passive passive);
/// The crystals for its next level.
int PassivePrice(HeroType type, Passive passive);
bool CanUpgradePassive(HeroType type, Passive passive);
bool UpgradePassive(HeroType type, Passive passive);

inline constexpr int kRebornGems = 2500;
bool CanBuyReborn(HeroType type);
bool BuyReborn(HeroType type);

/// What keeps a node of the ability tree from being bought.
enum class AbilityObstacle { None, Owned, Level, PreviousNode, Price };
AbilityObstacle ObstacleTo(const AbilityItem& node);
/// Whether the next node of either column is within reach.
bool CanBuyAnyAbility();
bool BuyAbility(const AbilityItem& node);

}  // namespace vantor

/*
 * Holds the rules for buying upgrades to balls, heroes, passives and abilities, working directly
 * on the saved player data and keeping no state of its own. Each purchase runs its own test first
 * and returns false with nothing changed if that fails. Otherwise it changes the collection and
 * takes the price from the wallet.
 */
#include "home/upgrades.h"

#include <algorithm>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "data/tables/ability_default.h"
#include "data/tables/ball_default.h"
#include "data/tables/hero_default.h"

// Paying refreshes the home before it returns, so each purchase grants first and pays last.

namespace vantor {
namespace {

constexpr int kUpgradesZone = 2;
constexpr int kHeroBaseCoins = 800;
constexpr int kHeroCoinsPerLevel = 400;
constexpr int kHeroCoinsPerHighLevel = 440;
constexpr int kHeroLastLowLevel = 20;
constexpr int kHeroLevelsPerPassiveLevel = 5;

StoreData& Wallet() { return DataDynamic::StoreData(); }
HeroesData& Roster() { return DataDynamic::HeroesData(); }

const std::vector<AbilityItem>& ColumnOf(bool special) {
  const AbilityDefault& tree = DataConstants::AbilityData();
  return special ? tree.SpecialAbility : tree.NormalAbility;
}

// The position is counted from the column's first index, so indices within a column must be
// consecutive. If a column began at 20, node 23 would be at position 3 and depend on the entry at
// position 2. The first node depends on none.
bool FollowsLockedNode(const AbilityItem& node) {
  const auto& column = ColumnOf(node.IsSpecial);
  const int position = node.index - column.front().index;
  return position > 0 && !column.at(position - 1).IsUnlocked();
}

// Looks at the first locked node alone, since those after it are held back by it. A fully unlocked
// column gives false.
bool CanBuyNextOf(const std::vector<AbilityItem>& column) {
  const auto next = std::ranges::find_if_not(column, &AbilityItem::IsUnlocked);
  return next != column.end() && ObstacleTo(*next) == AbilityObstacle::None;
}

}  // namespace

bool UpgradesAreOpen() { return DataDynamic::ZoneData().ZoneUnlocked >= kUpgradesZone; }

bool CanUpgradeBall(BallType type) {
  const BallData& balls = DataDynamic::BallData();
  const int level = balls.GetLevel(type);
  // The level is checked before the prices, so none is looked up for a ball at its highest level.
  return balls.IsUnlocked(type) && level < BallValue::kMaxLevel &&
         balls.GetProgess(type) >= BallDefault::GetPieceToUpgrade(level) &&
         Wallet().CheckEnoughCoins(BallDefault::GetCoinToUpgrade(level));
}

bool CanUpgradeAnyBall() {
  return std::ranges::any_of(DataDynamic::BallData().Balls, [](const BallValue& ball) {
    return ball.Type != BallType::B_0 && CanUpgradeBall(ball.Type);
  });
}

bool UpgradeBall(BallType type) {
  if (!CanUpgradeBall(type)) return false;
  // Kept from before the upgrade, so that the coins taken are the price that was tested and not
  // that of the next level.
  const int level = DataDynamic::BallData().GetLevel(type);
  DataDynamic::BallData().UpgradeBall(type, BallDefault::GetPieceToUpgrade(level));
  Wallet().AddCoins(-BallDefault::GetCoinToUpgrade(level));
  ReportTask(TypeMission::UAB, 1);
  return true;
}

// The higher rate applies to the whole level, not just the part above 20, so the price jumps
// there: level 20 costs 800 + 20 * 400 = 8800, level 21 costs 800 + 21 * 440 = 10040.
int HeroUpgradeCost(int level) {
  return kHeroBaseCoins +
         level * (level <= kHeroLastLowLevel ? kHeroCoinsPerLevel : kHeroCoinsPerHighLevel);
}

bool CanUpgradeHero(HeroType type) {
  const int level = Roster().GetLevel(type);
  return Roster().CheckUnlock(type) && level < HeroesData::kMaxLevel &&
         level < DataDynamic::PlayerData().Level &&
         Wallet().CheckEnoughCoins(HeroUpgradeCost(level));
}

bool UpgradeHero(HeroType type) {
  if (!CanUpgradeHero(type)) return false;
  // `UpdateHeroes` moves the hero on, so the price has to be worked out before it.
  const int cost = HeroUpgradeCost(Roster().GetLevel(type));
  Roster().UpdateHeroes(type);
  Wallet().AddCoins(-cost);
  ReportTask(TypeMission::UAH, 1);
  return true;
}

int PassiveLevel(HeroType type, Passive passive) {
  return passive == Passive::First ? Roster().GetLevelPassive_1(type)
                                   : Roster().GetLevelPassive_2(type);
}

int PassivePrice(HeroType type, Passive passive) {
  return DataConstants::HeroDefault().GetPricePassiveHero(type, PassiveLevel(type, passive));
}

// Each passive level needs five hero levels: going from 2 to 3 takes a hero of level 15. The limit
// is tested first, so no price is looked up past it.
bool CanUpgradePassive(HeroType type, Passive passive) {
  const int next = PassiveLevel(type, passive) + 1;
  return next <= HeroesData::kMaxPassiveLevel &&
         Roster().GetLevel(type) >= next * kHeroLevelsPerPassiveLevel &&
         Wallet().Crystal >= PassivePrice(type, passive);
}

bool UpgradePassive(HeroType type, Passive passive) {
  if (!CanUpgradePassive(type, passive)) return false;
  // Read before the upgrade, because `PassivePrice` depends on the passive's current level.
  const int price = PassivePrice(type, passive);
  passive == Passive::First ? Roster().UpdatePassive_1(type) : Roster().UpdatePassive_2(type);
  Wallet().AddCrystal(-price);
  ReportTask(TypeMission::UHP, 1);
  return true;
}

// Reborn is bought once per hero; a hero who has it fails this test whatever the gems.
bool CanBuyReborn(HeroType type) {
  return !Roster().GetRebornUnlocked(type) && Wallet().CheckEnoughGems(kRebornGems);
}

bool BuyReborn(HeroType type) {
  if (!CanBuyReborn(type)) return false;
  Roster().SetUnlockReborn(type);
  Wallet().AddGems(-kRebornGems);
  return true;
}

// Reports the first obstacle found, so the order matters: a node that lacks both the account level
// and the funds answers `Level`. `Price` therefore means that money is all that is missing.
AbilityObstacle ObstacleTo(const AbilityItem& node) {
  if (DataDynamic::PlayerData().Level < node.LevelUnlock) return AbilityObstacle::Level;
  if (node.IsUnlocked()) return AbilityObstacle::Owned;
  if (FollowsLockedNode(node)) return AbilityObstacle::PreviousNode;
  const int funds = node.IsSpecial ? Wallet().MagicStone : Wallet().Coin;
  return funds < node.Price ? AbilityObstacle::Price : AbilityObstacle::None;
}

// Weighs only the nodes and the funds; whether upgrades are open at all is tested in `BuyAbility`.
bool CanBuyAnyAbility() { return CanBuyNextOf(ColumnOf(false)) || CanBuyNextOf(ColumnOf(true)); }

bool BuyAbility(const AbilityItem& node) {
  const bool open = UpgradesAreOpen() && DataDynamic::ZoneData().Zone > 0;
  if (!open || ObstacleTo(node) != AbilityObstacle::None) return false;
  // `node.index` addresses one saved list shared by both columns, unlike the position within a
  // column used above.
  DataDynamic::AblityData().Data.at(node.index).SetUnlock(true);
  // Special nodes cost magic stones and normal ones coins, the same choice by which `ObstacleTo`
  // tested the funds.
  node.IsSpecial ? Wallet().AddMagicStone(-node.Price) : Wallet().AddCoins(-node.Price);
  ReportTask(node.IsSpecial ? TypeMission::USA : TypeMission::UNA, 1);
  return true;
}

}  // namespace vantor

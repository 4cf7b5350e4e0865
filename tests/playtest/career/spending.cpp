#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/ability_default.h"
#include "data/tables/ball_default.h"
#include "data/tables/hero_default.h"
#include "data/tables/iap_container.h"
#include "home/upgrades.h"
#include "playtest/career/errands.h"
#include "playtest/career/home_hand.h"
#include "playtest/driver.h"

namespace vantor {
namespace {

/// The hero whose level also makes the basic ball stronger.
constexpr HeroType kHero = HeroType::H1;

/// Something that can be bought now. What costs no coins counts as free.
struct Purchase {
  int coins = 0;
  std::function<void(HomeHand&)> make;
};

void ListBalls(std::vector<Purchase>& purchases) {
  const BallData& balls = DataDynamic::BallData();
  for (std::size_t slot = 0; slot < balls.BallEquip().size(); ++slot) {
    const BallType type = balls.BallEquip()[slot];
    if (!CanUpgradeBall(type)) continue;
    purchases.push_back(
        {BallDefault::GetCoinToUpgrade(balls.GetLevel(type)), [slot](HomeHand& hand) {
           hand.Use("TabBalls");
           hand.Use(fmt::format("SetCard{}", slot + 1));
           hand.Use("Upgrade");
           hand.Use("Close");
         }});
  }
}

void OpenHero(HomeHand& hand, HeroType hero) {
  hand.Use("TabBalls");
  hand.TryUse("Heroes");
  hand.Use(fmt::format("Hero{}", NameOf(hero)));
}

void CloseHero(HomeHand& hand) {
  hand.Use("Close");
  hand.Use("Back");
}

void ListHero(std::vector<Purchase>& purchases) {
  const auto add = [&](int coins, std::string_view tab, std::string_view button) {
    purchases.push_back({coins, [=](HomeHand& hand) {
                           OpenHero(hand, kHero);
                           hand.TryUse(tab);
                           hand.Use(button);
                           CloseHero(hand);
                         }});
  };
  if (CanUpgradePassive(kHero, Passive::Second)) add(0, "Passive", "BuyPassive2");
  if (CanUpgradeHero(kHero)) {
    add(HeroUpgradeCost(DataDynamic::HeroesData().GetLevel(kHero)), "Stats", "Upgrade");
  }
}

void ListAbility(std::vector<Purchase>& purchases, const std::vector<AbilityItem>& column) {
  const auto next = std::ranges::find_if_not(column, &AbilityItem::IsUnlocked);
  if (next == column.end() || ObstacleTo(*next) != AbilityObstacle::None) return;
  const std::string icon =
      fmt::format("{}{}", next->IsSpecial ? "Special" : "Ability", next - column.begin() + 1);
  purchases.push_back({next->IsSpecial ? 0 : next->Price, [icon](HomeHand& hand) {
                         hand.Use("TabAbilities");
                         hand.Seek(icon);
                         hand.Use("BuyAbility");
                       }});
}

std::vector<Purchase> Affordable() {
  std::vector<Purchase> purchases;
  ListBalls(purchases);
  ListHero(purchases);
  ListAbility(purchases, DataConstants::AbilityData().NormalAbility);
  ListAbility(purchases, DataConstants::AbilityData().SpecialAbility);
  return purchases;
}

/// Falls with every purchase, and so tells that one was made.
int Funds() {
  const StoreData& wallet = DataDynamic::StoreData();
  return wallet.Coin + wallet.MagicStone + wallet.Crystal;
}

/// The button of a box to open now. Gems go to the last box, which gives most for them.
std::optional<std::string_view> BoxToOpen() {
  const StoreData& store = DataDynamic::StoreData();
  const int epicGems = DataConstants::IapData().IapMonBoxs.back().GemPrice;
  if (store.GetResetCommonBallBox() > 0 || store.CommonKey > 0) return "CommonBox";
  if (store.GetResetRareBallBox() > 0 || store.RareKey > 0) return "RareBox";
  if (store.GetResetEpicBallBox() > 0 || store.EpicKey > 0 || store.Gem >= epicGems) {
    return "EpicBox";
  }
  return std::nullopt;
}

void OpenBoxes(HomeHand& hand) {
  if (!BoxToOpen()) return;
  hand.Use("TabShop");
  while (const auto box = BoxToOpen()) hand.Seek(*box);
  hand.Use("TabBattle");
}

void UnlockHeroes(HomeHand& hand) {
  const HeroesData& roster = DataDynamic::HeroesData();
  for (const HeroContainer& hero : DataConstants::HeroDefault().Heroes) {
    if (roster.CheckUnlock(hero.Type) || !roster.CheckEnoughPieces(hero.Type)) continue;
    OpenHero(hand, hero.Type);
    hand.Use("Unlock");
    CloseHero(hand);
    hand.Use("TabBattle");
  }
}

}  // namespace

void GrowCollection(HomeHand& hand) {
  if (!UpgradesAreOpen()) return;
  OpenBoxes(hand);
  UnlockHeroes(hand);
}

void BuyUpgrades(HomeHand& hand) {
  if (!UpgradesAreOpen()) return;
  for (auto purchases = Affordable(); !purchases.empty(); purchases = Affordable()) {
    const int before = Funds();
    std::ranges::min_element(purchases, {}, &Purchase::coins)->make(hand);
    if (Funds() >= before) hand.driver.Fail("an upgrade that the player can afford was not sold");
  }
  hand.Use("TabBattle");
}

}  // namespace vantor

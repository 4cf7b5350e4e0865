/*
 * Checks how balls, heroes and abilities are bought and raised from the home's tabs, by setting
 * exact amounts in the wallet and the progress and then pressing widgets. The widget tests first
 * reach the second zone, without which the balls page has no card to tap. Some also call a
 * purchase function directly, so that a refusal does not rest on the button alone.
 */
#include "data/data_constants.h"
#include "data/tables/ability_default.h"
#include "home/home_fixture.h"
#include "home/shell/notification_hub.h"
#include "home/upgrades.h"

namespace vantor {
namespace {

using Collection = HomeFixture;
using enum BallType;

TEST(HeroUpgrade, GetsDearerAboveLevelTwenty) {
  // These points fit a rise of 400 a level up to 20 (1200 + 19 * 400 = 8800) and of 440 a level
  // from 21 on (10040 + 28 * 440 = 22360).
  for (const auto& [level, coins] : {std::pair{1, 1200}, {20, 8800}, {21, 10040}, {49, 22360}}) {
    EXPECT_EQ(HeroUpgradeCost(level), coins);
  }
}

/// Whether the card whose button has that name shows the upgrade arrow.
bool ShowsBadge(std::string_view card) {
  const Node* button = Screens().uiHome->Page(kBallsPage).Find(card);
  // The badge hangs beside the button, under the same parent; a card that is not on the page
  // counts as having none.
  return button && button->Parent()->Find("UpgradeBadge")->IsActive();
}

TEST_F(Collection, ABallNeedsTheSecondZoneItsPiecesAndItsCoins) {
  DataDynamic::BallData().SetPieceBall(B_1, 5);
  Wallet().Coin = 100;
  // Pieces and coins suffice, so only the zone holds it back.
  EXPECT_FALSE(NotificationHub::IsDue(Notice::Ball));
  Use("TabBalls");
  EXPECT_FALSE(CanTap("SetCard1"));

  ReachZone(2);
  Wallet().Coin = 99;
  EXPECT_FALSE(NotificationHub::IsDue(Notice::Ball));
  // Leaving the tab and coming back has the cards drawn with the wallet as it is now.
  Use("TabBattle");
  Use("TabBalls");
  EXPECT_FALSE(ShowsBadge("SetCard1"));
  Wallet().Coin = 100;
  EXPECT_TRUE(NotificationHub::IsDue(Notice::Ball));

  Use("TabBattle");
  Use("TabBalls");
  EXPECT_TRUE(ShowsBadge("SetCard1"));
  EXPECT_FALSE(ShowsBadge("SetCard2"));
  Use("SetCard1");
  Use("Upgrade");
  EXPECT_TRUE(Sees("Level 2/50"));
  EXPECT_EQ(Wallet().Coin, 0);
  EXPECT_EQ(DataDynamic::BallData().GetProgess(B_1), 0);
}

TEST_F(Collection, ASwapGoesIntoTheSetShownWhateverTheStripDoesMeanwhile) {
  DataDynamic::BallData().UnlockBall(B_6);
  ReachZone(2);
  Use("TabBalls");
  Use("Set2");
  Use("Card6");
  Use("Equip");
  // These taps come between Equip and the choice of a slot. B_6 must still land third in the
  // second set, and the third set must stay as it began.
  Use("Set3");
  Use("TabBattle");
  Drag({760, 1355}, {300, 1355});
  Use("TabBalls");
  Use("SetCard3");

  const auto& sets = DataDynamic::BallData().ListCombo;
  EXPECT_EQ(sets[1], (BallSet{B_1, B_2, B_6, B_4, B_5}));
  EXPECT_EQ(sets[2], kStartingBallSet);
  Use("Card6");
  EXPECT_FALSE(CanTap("Equip"));
}

TEST_F(Collection, HeroesAreUnlockedSelectedAndRaisedUpToTheAccountLevel) {
  HeroesData& roster = DataDynamic::HeroesData();
  roster.AddPieceHero(HeroType::H2, 31);
  roster.AddPieceHero(HeroType::H3, 60);
  DataDynamic::PlayerData().Level = 5;
  Wallet().Coin = 100'000;
  Wallet().Crystal = 1000;
  ReachZone(2);
  for (const char* widget : {"TabBalls", "Heroes", "HeroH3", "Unlock", "Close"}) Use(widget);
  EXPECT_TRUE(roster.CheckUnlock(HeroType::H3));
  // H3 keeps its 60 pieces, whereas unlocking H2 below takes 30 of its 31.
  EXPECT_EQ(roster.GetHeroPieces(HeroType::H3), 60);

  for (const char* widget : {"OptionsH2", "Unlock", "Select"}) Use(widget);
  EXPECT_EQ(roster.GetHeroPieces(HeroType::H2), 1);
  EXPECT_EQ(DataDynamic::PlayerData().TypeHero, HeroType::H2);

  EXPECT_FALSE(CanUpgradePassive(HeroType::H2, Passive::First));
  // More presses than account level 5 allows; the surplus must do nothing.
  for (int i = 0; i < 6; ++i) Use("Upgrade");
  EXPECT_EQ(roster.GetLevel(HeroType::H2), 5);
  for (const char* widget : {"Passive", "BuyPassive1", "BuyPassive1"}) Use(widget);
  EXPECT_EQ(roster.GetLevelPassive_1(HeroType::H2), 1);
}

TEST_F(Collection, AHeroIsDearerToRaiseAboveLevelTwenty) {
  // 19 raises bring the hero from level 1 to 20, so the two presses below pay the prices of levels
  // 20 and 21.
  for (int level = 1; level < 20; ++level) DataDynamic::HeroesData().UpdateHeroes(HeroType::H1);
  DataDynamic::PlayerData().Level = 40;
  Wallet().Coin = 100'000;
  ReachZone(2);
  Use("TabBalls");
  for (const int price : {8800, 10040}) {
    const int before = Wallet().Coin;
    Use("Upgrade");
    EXPECT_EQ(before - Wallet().Coin, price);
  }
  EXPECT_EQ(DataDynamic::HeroesData().GetLevel(HeroType::H1), 22);
}

TEST_F(Collection, RebornIsSoldOnceAndOnlyAtItsFullPrice) {
  Wallet().Gem = kRebornGems - 1;
  ReachZone(2);
  for (const char* widget : {"TabBalls", "Heroes", "HeroH1", "Reborn"}) Use(widget);
  EXPECT_FALSE(BuyReborn(HeroType::H1));

  // Enough for two, so that a second sale would show in the wallet.
  Wallet().Gem = 2 * kRebornGems;
  for (const char* widget : {"Stats", "Reborn", "BuyReborn"}) Use(widget);
  EXPECT_TRUE(DataDynamic::HeroesData().GetRebornUnlocked(HeroType::H1));
  EXPECT_FALSE(CanTap("BuyReborn"));
  EXPECT_EQ(Wallet().Gem, kRebornGems);
}

TEST_F(Collection, AbilitiesAreBoughtOnceEachAndInOrder) {
  Wallet().Coin = 5000;
  Wallet().MagicStone = 4321;
  ReachZone(2);
  Use("TabAbilities");
  EXPECT_FALSE(Sees("30/30"));
  EXPECT_TRUE(Sees("4321"));
  Use("Ability4");
  EXPECT_TRUE(Sees("Level Insufficient"));
  Use("Ability2");
  EXPECT_TRUE(Sees("Unlock previous ability"));
  Use("BuyAbility");
  EXPECT_EQ(Wallet().Coin, 5000);

  Use("Ability1");
  Use("BuyAbility");
  // A second purchase is refused even when called directly: the 500 coins go once.
  EXPECT_FALSE(BuyAbility(DataConstants::AbilityData().NormalAbility.front()));
  EXPECT_EQ(Wallet().Coin, 4500);
}

TEST_F(Collection, AFinishedTreeOpensAtItsTopForAnyLevel) {
  DataDynamic::PlayerData().Level = 80;
  for (auto& node : DataDynamic::AblityData().Data) node.SetUnlock(true);
  ReachZone(2);
  Use("TabAbilities");
  EXPECT_TRUE(CanTap("Ability110"));
  EXPECT_FALSE(NotificationHub::IsDue(Notice::Ability));
}

}  // namespace
}  // namespace vantor

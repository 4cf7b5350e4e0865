/*
 * Plays the game through its widgets, then checks the saved records and what the screen shows. One
 * test makes choices and claims and restarts to see that they last; the other wins zones until the
 * rating popup appears.
 */
#include "shop/shop_fixture.h"

namespace vantor {
namespace {

/// What a player keeps, and is asked, as they get on.
class ProgressTest : public ShopFixture {
 protected:
  // Order matters: each tap has to bring up the screen that holds the next widget.
  void ChooseEach(std::initializer_list<std::string_view> widgets) {
    for (const std::string_view widget : widgets) Choose(widget);
  }

  /// Taps the way to a prize, and closes its reward popup.
  void Claim(std::initializer_list<std::string_view> widgets) {
    // The last widget must be the one that grants the prize, because Collect runs once, after all
    // the taps.
    ChooseEach(widgets);
    Collect();
  }

  void OpenTimePacks() {
    Screens().uiTimePack.Open();
    Wait(1);
  }

  /// Wins the highest zone, and taps the announcement of the next one away.
  void UnlockNextZone() {
    DataDynamic::ZoneData().AddZone();
    // AddZone changes the record; the home screen announces it after a refresh.
    Screens().uiHome->Refresh();
    Until("UNLOCKED");
    Wait(1);
    Choose("Continue");
  }
};

TEST_F(ProgressTest, ChoicesAndClaimsStandAfterARelaunch) {
  DataDynamic::HeroesData().UnlockHero(HeroType::H3);
  DataDynamic::BallData().UnlockBall(BallType::B_6);
  Advance(40, 4);
  ChooseEach({"TabBalls", "Set3", "Card6", "Equip", "SetCard3", "Heroes", "OptionsH3", "Select"});
  // A popup may still cover the screen here, and Close is tapped only if one does.
  if (Ui().UiStack().size() > 1) Choose("Close");
  OpenTimePacks();
  Claim({"TimePack2"});
  ChooseEach({"Close", "TabSettings", "Music", "TabBattle"});
  Claim({"DailyTasks", "Task1"});
  Claim({"Close", "GrowthFund", "GetLevelFund", "Task1"});
  Claim({"Close", "SeasonPass", "FreePrize1"});
  // A copy, so the restart can't change the amounts compared against.
  const StoreData paid = Wallet();

  RestartToHome();
  EXPECT_EQ(DataDynamic::PlayerData().TypeHero, HeroType::H3);
  // Set3 and SetCard3 count from one, the records from zero.
  EXPECT_EQ(DataDynamic::PlayerData().BallCombo, 2);
  EXPECT_EQ(DataDynamic::BallData().BallEquip()[2], BallType::B_6);
  EXPECT_FALSE(DataDynamic::DataSetting().Music);
  EXPECT_EQ(Wallet().Gem, paid.Gem);
  EXPECT_EQ(Wallet().Coin, paid.Coin);
  EXPECT_FALSE(Packs().DailyTaskData.HasClaimable());
  EXPECT_FALSE(Packs().SeasonPassData.CheckCanFreeClaim(1));
  EXPECT_TRUE(Packs().GrowthFundData.GrowthFund1Data.front().IsClaimed);
  OpenTimePacks();
  EXPECT_TRUE(CanTap("TimePack3"));
  EXPECT_FALSE(CanTap("TimePack2"));
}

TEST_F(ProgressTest, UnlockingTheFifthZoneAsksForARating) {
  // Starts at zone 3, so the first unlock reaches 4 and the second reaches 5.
  Advance(5, 3);
  UnlockNextZone();
  EXPECT_FALSE(Sees("ENJOY GAME?"));
  UnlockNextZone();
  EXPECT_TRUE(Sees("ENJOY GAME?"));
  Choose("Great");
  EXPECT_TRUE(Sees("THANK YOU!"));
  EXPECT_FALSE(CanTap("Great") || CanTap("Later"));
  Choose("Close");
  EXPECT_TRUE(CanTap("Play"));
}

}  // namespace
}  // namespace vantor

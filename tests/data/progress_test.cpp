#include "battle/game_manager.h"
#include "shop/shop_fixture.h"

namespace vantor {
namespace {

StaminaData& Stamina() { return DataDynamic::StaminaData(); }
DailyModeData& Modes() { return DataDynamic::DailyModeData(); }

/// What a player keeps, and is asked, as they get on.
class ProgressTest : public ShopFixture {
 protected:
  void ChooseEach(std::initializer_list<std::string_view> widgets) {
    for (const std::string_view widget : widgets) Choose(widget);
  }

  /// Taps the way to a prize, and closes its reward popup.
  void Claim(std::initializer_list<std::string_view> widgets) {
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
  if (Ui().UiStack().size() > 1) Choose("Close");
  OpenTimePacks();
  Claim({"TimePack2"});
  ChooseEach({"Close", "TabSettings", "Music", "TabBattle"});
  Claim({"DailyTasks", "Task1"});
  Claim({"Close", "GrowthFund", "GetLevelFund", "Task1"});
  Claim({"Close", "SeasonPass", "FreePrize1"});
  const StoreData paid = Wallet();

  RestartToHome();
  EXPECT_EQ(DataDynamic::PlayerData().TypeHero, HeroType::H3);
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

TEST_F(ProgressTest, StaminaIsSpentByPlayAndCaughtUpAtTheNextLaunch) {
  const auto playAndLeave = [this] {
    Tap("Play");
    if (!WaitFor([] { return Manager().IsInBattle(); })) Fail("the battle does not start");
    Manager().SetState(GameState::ReturnHome);
    ArriveHome();
  };
  playAndLeave();
  EXPECT_TRUE(Sees("20/30"));

  ShiftClock(Stamina().TimeToRecovery - game_time::Now() + 13 * kTicksPerMinute);
  RestartToHome();
  EXPECT_TRUE(Sees("22/30"));
  EXPECT_TRUE(Sees("04:5")) << "the point after next is due five minutes later";

  Stamina().Quantity = 35;
  playAndLeave();
  EXPECT_TRUE(Sees("25/30"));
}

TEST_F(ProgressTest, TheDailyLimitsAreRenewedByTheFirstLaunchOfEachDay) {
  Advance(40, 15);
  const auto spendTheDay = [this] {
    Stamina().UpdateRemainGem();
    Stamina().UpdateRemainAds();
    Modes().AddGoldMinner(-1);
    Modes().AddPieceTrial(-1);
    OpenTimePacks();
    Claim({"TimePack2"});
    Claim({"Close", "DailyTasks", "Task1"});
    Choose("Close");
  };
  const auto expectRenewed = [this](std::string_view when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(Stamina().RemainByGem, 3);
    EXPECT_EQ(Stamina().RemainByAds, 5);
    EXPECT_EQ(Modes().GoldMinnerQuantity, 2);
    EXPECT_EQ(Modes().PieceTrialQuantity, 2);
    EXPECT_FALSE(Packs().DailyTaskData.ListDailyTask[0].IsClaimed);
    Choose("DailyModes");
    EXPECT_TRUE(Sees("Entry lefts: 2"));
    Choose("Close");
    OpenTimePacks();
    EXPECT_TRUE(CanTap("TimePack2"));
    Choose("Close");
  };

  spendTheDay();
  ShiftClock(kTicksPerDay);
  RestartToHome();
  expectRenewed("the next day");

  spendTheDay();
  ShiftClock(kTicksPerHour);
  RestartToHome();
  EXPECT_EQ(Stamina().RemainByGem, 2) << "a second launch on one day renews nothing";
  EXPECT_EQ(Modes().GoldMinnerQuantity, 1);
  EXPECT_TRUE(Packs().DailyTaskData.ListDailyTask[0].IsClaimed);

  ShiftClock(31 * kTicksPerDay);
  RestartToHome();
  expectRenewed("the same date of the next month");
}

TEST_F(ProgressTest, ALevelReachedByOfflineEarningsPaysOnceAndOpensTheSuperPack) {
  Advance(9, 4);
  Choose("Offline");
  Choose("ClaimOffline");
  DataDynamic::PlayerData().Exp = PlayerData::GetMaxEXP(9) - 435;
  const StoreData before = Wallet();
  ShiftClock(90 * kTicksPerMinute);
  Wait(1);
  Tap("ClaimOffline");
  Collect();
  for (Wait(1); Ui().UiStack().size() > 1; Wait(1)) Back();
  EXPECT_EQ(DataDynamic::PlayerData().Level, 10);
  EXPECT_EQ(DataDynamic::PlayerData().Exp, 0);
  EXPECT_EQ(Wallet().Coin, before.Coin + 975 + 2000);
  EXPECT_EQ(Wallet().Gem, before.Gem + 100);
  EXPECT_TRUE(CanTap("SuperPack"));

  RestartToHome();
  EXPECT_EQ(Wallet().Coin, before.Coin + 975 + 2000);
  EXPECT_EQ(Wallet().Gem, before.Gem + 100);
}

}  // namespace
}  // namespace vantor

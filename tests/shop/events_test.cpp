/*
 * Plays through the event screens from the home screen and checks what they show, what they pay
 * and when they close. A test first advances the player so that the events are available, then
 * taps through a popup, shifting the clock or restarting where time or saving matters. Expected
 * sums are mostly read from the same tables that the game uses, and rewards are tapped twice to
 * show that the second tap pays nothing.
 */
#include "data/data_constants.h"
#include "data/tables/growth_fund_default.h"
#include "data/tables/task_tables.h"
#include "shop/shop_fixture.h"
#include "shop/tasks/popup_7_days.h"

namespace vantor {
namespace {

class EventsTest : public ShopFixture {
 protected:
  /// Two taps on one spot, as far apart as a button needs to take both.
  void DoubleTap(std::string_view widget) {
    Tap(widget);
    Wait(0.25f);
    // The first tap may have hidden or covered the widget; then there is nothing left to tap.
    if (CanTap(widget)) Tap(widget);
  }
};

TEST_F(EventsTest, ADailyTaskPaysOnceAndItsPointsClimbTheSeason) {
  EXPECT_FALSE(CanTap("DailyTasks"));
  Advance(2, 3);
  // Close enough to the next level for the points of a single task to reach it.
  Packs().SeasonPassData.CurrentPoint = 550;
  Choose("DailyTasks");
  // Logging in is the one task that is done already, so it stands first.
  const int login = Packs().DailyTaskData.ListDailyTask.front().IndexOfTask;
  DoubleTap("Task1");
  Collect();
  RestartToHome();
  EXPECT_EQ(Wallet().Gem, DataConstants::DailyTaskData().DailyTasks.at(login).RewardAmount);
  EXPECT_FALSE(Packs().DailyTaskData.HasClaimable());
  EXPECT_EQ(Packs().SeasonPassData.CurrentLevel, 2);

  Choose("SeasonPass");
  EXPECT_TRUE(Sees("x150"));
  Tap("BuyLevel3");
  Until("Not Enought Gem");
  // Exactly the price shown, so the purchase that was refused a moment ago now leaves 0.
  Wallet().Gem = 150;
  Wait(0.3f);
  Choose("BuyLevel3");
  EXPECT_EQ(Wallet().Gem, 0);
  EXPECT_EQ(Packs().SeasonPassData.CurrentLevel, 3);
}

TEST_F(EventsTest, ThePremiumTrackPaysOnlyOnceOwnedAndRaisesTheStaminaForTheSeason) {
  Advance(2, 3);
  Choose("SeasonPass");
  EXPECT_TRUE(Sees("30 day(s)"));
  // Tapping the prize before the track is owned must leave it unclaimed.
  Choose("PremiumPrize1");
  EXPECT_FALSE(Packs().SeasonPassData.ItemData[0].IsPremiumClaimed);
  Choose("Premium");
  Choose("GetPremium");
  EXPECT_TRUE(Sees("PURCHASED!"));
  Choose("Close");
  DoubleTap("PremiumPrize1");
  Collect();
  Choose("Close");
  EXPECT_TRUE(Sees("50/50"));

  // Beyond the 30 days of the season. The maximum falls back to 30, but the stamina already held
  // stays at 50.
  ShiftClock(32 * kTicksPerDay);
  RestartToHome();
  EXPECT_TRUE(Sees("50/30"));
}

TEST_F(EventsTest, TheSevenDaysOpenOneByOneAndPayOnceEvenAfterTheirEnd) {
  Advance(2, 1);
  // Seven days are 168 hours, and a few seconds have passed. The last digit is left out so that
  // the exact second does not matter.
  Until("167:59:5");
  const Pack7DaysDefault& table = DataConstants::Pack7DaysData();
  EXPECT_FLOAT_EQ(Popup7Days::FillAt(table.ListRewards[0].PointTarget), 0.14f);
  Choose("SevenDays");
  Choose("Day2");
  EXPECT_FALSE(Packs().Pack7DaysData.TaskData[1].IsUnlocked);

  ShiftClock(kTicksPerDay);
  // Sets every task of the second day to its target, so that all of them can be claimed.
  for (TaskProgress& task : Packs().Pack7DaysData.TaskData[1].TaskDailyData) {
    task.CompletedCount = table.GetTask(1, task.IndexOfTask).Target;
  }
  Wait(1);
  Choose("Day2");
  // The event has ended by now, but its popup is still open and must go on paying what was earned.
  ShiftClock(7 * kTicksPerDay);
  int gems = 0;
  for (const TaskDailyInfo& task : table.List7Days[1].TaskDaily) {
    gems += task.RewardGem;
    // The name stays the same because a claimed task gives up the first place to the next one.
    // When all are claimed, nothing at that place can be tapped.
    Tap("Task1");
    Collect();
  }
  EXPECT_FALSE(CanTap("Task1"));
  EXPECT_EQ(Wallet().Gem, gems);

  DoubleTap("PointChest1");
  Collect();
  Choose("PointChest1");
  EXPECT_EQ(Wallet().Coin, table.ListRewards[0].Amount);
  Choose("Close");
  EXPECT_FALSE(CanTap("SevenDays"));
}

TEST_F(EventsTest, TheFundPaysOnlyItsOwnerAndEndsWithItsFirstTrack) {
  Advance(99, 3);
  Choose("GrowthFund");
  // Without the fund a finished task only brings up the message and pays nothing.
  Tap("Task1");
  Until("Purchase the Growth Fund to get more rewards");
  EXPECT_EQ(Wallet().Gem, 0);
  Choose("ZoneFund");
  Choose("LevelFund");

  Choose("GetLevelFund");
  int gems = 0;
  for (const GrowthFund1Info& row : DataConstants::GrowthFundData().GrowthFund1) {
    gems += row.GemAmount;
    Tap("Task1");
    Collect();
  }
  EXPECT_EQ(Wallet().Gem, gems);
  // Only the home screen is left: the popup closed by itself after the last reward.
  EXPECT_EQ(Ui().UiStack().size(), 1u);
  EXPECT_FALSE(CanTap("GrowthFund"));
}

TEST_F(EventsTest, OfflineEarningsAccrueUpToTheirCapAndPayOnce) {
  Advance(40, 4);
  Choose("Offline");
  Choose("ClaimOffline");
  EXPECT_FALSE(Sees("REWARD")) << "a new player has nothing to claim";

  ShiftClock(90 * kTicksPerMinute);
  Wait(1);
  // An hour and a half at 650 and 290 an hour gives 975 and 435.
  for (const char* text : {"Offline Time: 01h 30m", "650/h", "290/h", "x975", "x435"}) {
    EXPECT_TRUE(Sees(text)) << text;
  }
  DoubleTap("ClaimOffline");
  RestartToHome();
  EXPECT_EQ(Wallet().Coin, 975);

  // Twenty hours have passed but only sixteen are counted, which is the cap.
  ShiftClock(20 * kTicksPerHour);
  Restart();
  Until("Offline Time: 16h 00m");
}

TEST_F(EventsTest, QuickRewardsCostStaminaOrTheDaysOneVideo) {
  Advance(40, 6);
  Choose("Offline");
  Choose("QuickReward");
  // Each way pays 3000 once. Neither the quick second tap nor another try after collecting brings
  // a second reward.
  for (const char* button : {"QuickByStamina", "QuickByAds"}) {
    DoubleTap(button);
    Collect();
    Choose(button);
    EXPECT_FALSE(Sees("Tap to close")) << button;
  }
  EXPECT_EQ(Wallet().Coin, 2 * 3000);
  EXPECT_EQ(DataDynamic::StaminaData().Quantity, 10);
  EXPECT_TRUE(Sees("Remaining: 2"));
}

TEST_F(EventsTest, ASuperPackTakenAtStartUpPaysOnceAndLaterRewardsStillPay) {
  Advance(10, 7);
  Packs().SuperPackData.Offer();
  Advance(10, 7);
  Restart();
  UntilLoaded();
  // Goes back through the start-up popups until the pack shows. The assertion ends the loop once
  // only one view is left, where going back would lead nowhere.
  for (Wait(1); !CanTap("GetSuperPack"); Wait(1)) {
    ASSERT_GT(Ui().UiStack().size(), 1u) << "the start-up popups leave it out";
    Back();
  }
  DoubleTap("GetSuperPack");
  Collect();
  EXPECT_EQ(Wallet().Gem, 500);
  EXPECT_EQ(Wallet().Coin, 3200);
  EXPECT_FALSE(CanTap("SuperPack"));

  // Claims one more reward to show that the one taken during start-up has not blocked the reward
  // screen.
  Choose("DailyTasks");
  Tap("Task1");
  Collect();
  EXPECT_GT(Wallet().Gem, 500);
}

}  // namespace
}  // namespace vantor

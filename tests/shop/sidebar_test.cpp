/*
 * Checks when the home screen's offer icons appear and leave, and what a reward pays when the day
 * changes under an open popup. Advance sets level and zone and refreshes the home, so the icons
 * catch up.
 */
#include "shop/shop_fixture.h"

namespace vantor {
namespace {

using SidebarTest = ShopFixture;

TEST_F(SidebarTest, EachIconComesInItsTimeAndOpensItsScreen) {
  const struct {
    const char* icon;
    int level;
    int zone;
    const char* text;
  } kArrivals[] = {{"SevenDays", 2, 2, "Ends in: 167:"},
                   {"GrowthFund", 2, 3, "Reach Lv."},
                   {"DailyPacks", 2, 6, "Refresh: "}};
  // Zones rise from row to row, so each later icon is first seen missing at the zone before its
  // own.
  for (const auto& [icon, level, zone, text] : kArrivals) {
    EXPECT_FALSE(CanTap(icon)) << icon;
    Advance(level, zone);
    Choose(icon);
    EXPECT_TRUE(Sees(text)) << icon;
    Back();
    Wait(1);
  }
}

TEST_F(SidebarTest, TheSuperPackCountsDownAndLeavesAfterTwelveHours) {
  Packs().SuperPackData.Offer();
  Advance(5, 1);
  Until("11:59:5");
  ShiftClock(12 * kTicksPerHour + kTicksPerSecond);
  Advance(5, 1);
  EXPECT_FALSE(CanTap("SuperPack"));
}

TEST_F(SidebarTest, AQuickRewardTakenAfterMidnightIsThatOfTheNewDay) {
  Advance(40, 1);
  SetClockBeforeMidnight(60);
  Choose("Offline");
  Choose("QuickReward");
  ShiftClock(kTicksPerMinute);
  Wait(1);
  Tap("QuickByAds");
  Collect();
  Choose("QuickByAds");
  EXPECT_EQ(Wallet().Coin, 2000);
}

}  // namespace
}  // namespace vantor

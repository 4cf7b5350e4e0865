/*
 * Checks how stamina, full at 30, recovers with time and is refilled by gems or videos. Waits and
 * clock shifts count alike towards recovery.
 */
#include "engine/tween/tween.h"
#include "shop/shop_fixture.h"

namespace vantor {
namespace {

using StaminaTest = ShopFixture;

StaminaData& Stamina() { return DataDynamic::StaminaData(); }

TEST_F(StaminaTest, APointComesBackEverySixMinutesOnScreenOrAway) {
  Stamina().AddEnergy(-10);
  Tween::KillAll();
  Wait(2.5f);
  EXPECT_TRUE(Sees("05:5"));
  // 2.5 + 355 + 1 = 358.5 seconds, just short of the 360 a point takes; the three-second wait
  // below brings it.
  ShiftClock(6 * kTicksPerMinute - 5 * kTicksPerSecond);
  Wait(1);
  EXPECT_TRUE(Sees("20/30"));
  Wait(3);
  EXPECT_TRUE(Sees("21/30"));

  ShiftClock(2 * kTicksPerHour);
  RestartToHome();
  EXPECT_TRUE(Sees("30/30"));
  EXPECT_EQ(Stamina().TimeToRecovery, 0);
}

TEST_F(StaminaTest, RefillsAreLimitedPerDayAndMayExceedTheMaximum) {
  Stamina().AddEnergy(-5);
  Wallet().Gem = 400;
  // From 25, each refill adds 30 for 100 gems, so three leave 100 of the 400.
  for (const int quantity : {55, 85, 115}) {
    Choose("Stamina");
    Tap("RefillByGem");
    Collect();
    EXPECT_EQ(Stamina().Quantity, quantity);
  }
  Choose("Stamina");
  EXPECT_TRUE(Sees("Remaining attempt: 0"));
  Tap(Vec2{314, 1220});
  Wait(1);
  EXPECT_EQ(Wallet().Gem, 100);

  SetClockBeforeMidnight(1);
  Wait(3);
  EXPECT_TRUE(Sees("Remaining attempt: 3"));
  Tap("RefillByAds");
  RestartToHome();
  EXPECT_EQ(Stamina().Quantity, 125);
  EXPECT_EQ(Stamina().RemainByAds, 4);
}

}  // namespace
}  // namespace vantor

/*
 * Works the home screens by touch and checks that the texts on them and the saved records agree
 * after an upgrade, an offline claim, a battle or a relaunch. A test stages its state through
 * Advance or by writing the DataDynamic records, acts through named widgets, and then reads screen
 * and records. Clock shifts come before the relaunch or claim whose result depends on them.
 */
#include "battle/game_manager.h"
#include "data/data_constants.h"
#include "data/packs/super_pack_data.h"
#include "data/tables/ball_default.h"
#include "shop/shop_fixture.h"

namespace vantor {
namespace {

using enum BallType;

/// The records seen from the home, by touch, across relaunches.
class WhatPlayersSee : public ShopFixture {
 protected:
  static StaminaData& Stamina() { return DataDynamic::StaminaData(); }
  static PlayerData& Account() { return DataDynamic::PlayerData(); }

  void ChooseEach(std::initializer_list<std::string_view> widgets) {
    for (const std::string_view widget : widgets) Choose(widget);
  }

  /// Plays from the home's Play button, and leaves the battle by its pause screen at once.
  void PlayAndLeave() {
    Choose("Play");
    if (!WaitFor([this] { return CanTap("Pause"); })) Fail("the battle does not start");
    ChooseEach({"Pause", "Home", "Leave"});
    if (!WaitFor([] { return Manager().State() == GameState::None; })) Fail("no way home");
    Wait(1);
  }

  /// Offline time counts from the first look at its popup.
  void LookAtOfflineEarnings() { ChooseEach({"Offline", "ClaimOffline", "Close"}); }

  void ClaimOffline() {
    Choose("Offline");
    Tap("ClaimOffline");
    Collect();
    // The popup may already be gone after the rewards are collected, so Close is pressed only
    // where it can be tapped.
    if (CanTap("Close")) Choose("Close");
  }
};

TEST_F(WhatPlayersSee, ABaseTenBallUpgradesOnceForItsPiecesAndCoins) {
  Advance(5, 2);
  // Kept as a function and called again after the relaunch, so that the later checks do not use a
  // reference taken before it.
  static constexpr auto Balls = &DataDynamic::BallData;
  BallData& balls = Balls();
  // The text "12 (+2)" rests on this base, so a changed table stops the test here.
  ASSERT_EQ(DataConstants::BallData().GetBaseDamage(B_12), 10);
  balls.UnlockBall(B_12);
  balls.SwapCardBall(0, B_12, 0);
  // The upgrade uses up exactly these 5 pieces and 100 coins: both read 0 afterwards, and the
  // screen goes on to 0/8 and x160.
  balls.SetPieceBall(B_12, 5);
  Wallet().Coin = 100;
  const auto showsLevelTwo = [this] {
    for (const char* text : {"Level 2/50", "12 (+2)", "0/8", "x160"}) {
      EXPECT_TRUE(Sees(text)) << text;
    }
  };

  ChooseEach({"TabBalls", "SetCard1", "Upgrade"});
  showsLevelTwo();
  EXPECT_EQ(Wallet().Coin, 0);
  Choose("Close");

  RestartToHome();
  EXPECT_EQ(Balls().GetLevel(B_12), 2);
  EXPECT_EQ(Balls().GetProgess(B_12), 0);
  ChooseEach({"TabBalls", "SetCard1"});
  showsLevelTwo();
}

TEST_F(WhatPlayersSee, OfflineExpThatReachesLevelTenPaysThatLevelOnceAndOffersTheSuperPack) {
  Advance(9, 4);
  LookAtOfflineEarnings();
  // The 90 minutes bring 435 Exp, so a start 435 short of the maximum lands exactly on level 10
  // with nothing left over.
  Account().Exp = PlayerData::GetMaxEXP(9) - 435;
  const StoreData before = Wallet();
  ShiftClock(90 * kTicksPerMinute);
  Wait(1);
  ClaimOffline();
  EXPECT_EQ(Account().Level, 10);
  EXPECT_EQ(Account().Exp, 0);
  // The offline loot is 975 coins; the other 2000 and the 100 gems come with level 10. The same
  // sums after the relaunch show that it does not pay twice.
  EXPECT_EQ(Wallet().Coin, before.Coin + 975 + 2000);
  EXPECT_EQ(Wallet().Gem, before.Gem + 100);
  const SuperPackData& pack = Packs().SuperPackData;
  EXPECT_TRUE(pack.IsUnlocked);
  const Ticks open = pack.TimeRemain - game_time::Now();
  EXPECT_TRUE(open <= 12 * kTicksPerHour && open > 12 * kTicksPerHour - kTicksPerMinute);

  RestartToHome();
  EXPECT_EQ(Wallet().Coin, before.Coin + 975 + 2000);
  EXPECT_EQ(Wallet().Gem, before.Gem + 100);
  EXPECT_TRUE(CanTap("SuperPack"));
}

TEST_F(WhatPlayersSee, PlayingCostsTenStaminaWhichAnAbsenceGivesBackAPointShort) {
  PlayAndLeave();
  EXPECT_TRUE(Sees("20/30"));

  // Lands 13 minutes past the moment when the next point was due. The relaunch then credits two
  // points, 20 to 22.
  ShiftClock(Stamina().TimeToRecovery - game_time::Now() + 13 * kTicksPerMinute);
  // Read before the relaunch, so that the time spent starting does not shorten `due`.
  const Ticks relaunch = game_time::Now();
  RestartToHome();
  EXPECT_TRUE(Sees("22/30"));
  const double due = ToSeconds(Stamina().TimeToRecovery - relaunch);
  EXPECT_TRUE(due > 4 * 60 + 50 && due <= 4 * 60 + 59) << due << " s after the relaunch";

  // Above the usual 30, and written straight into the record, hence the refresh by hand. The cost
  // is still 10: 35 becomes 25.
  Stamina().Quantity = 35;
  Screens().uiHome->Refresh();
  PlayAndLeave();
  EXPECT_TRUE(Sees("25/30"));
}

TEST_F(WhatPlayersSee, EachNewDateRenewsTheRefillsEntriesTasksAndTimePacksOnce) {
  Advance(40, 15);
  const auto spend = [] {
    Stamina().RemainByGem = Stamina().RemainByAds = 0;
    DataDynamic::DailyModeData().AddGoldMinner(-2);
    DataDynamic::DailyModeData().AddPieceTrial(-2);
    Packs().TimePacksData.DailyPackData.fill(true);
    Packs().DailyTaskData.DoTask(TypeMission::EE, 100);
  };
  // Gives -1 when the task is not in the list, which fails the check for 0 as well as the one for
  // 100.
  const auto enemiesDefeated = [] {
    for (const TaskProgress& task : Packs().DailyTaskData.ListDailyTask) {
      if (task.Type == TypeMission::EE) return task.CompletedCount;
    }
    return -1;
  };
  const auto renewed = [this, &enemiesDefeated] {
    EXPECT_EQ(Stamina().RemainByGem, 3);
    EXPECT_EQ(Stamina().RemainByAds, 5);
    Choose("DailyModes");
    EXPECT_TRUE(Sees("Entry lefts: 2"));
    EXPECT_EQ(DataDynamic::DailyModeData().GoldMinnerQuantity, 2);
    EXPECT_EQ(DataDynamic::DailyModeData().PieceTrialQuantity, 2);
    Back();
    Wait(1);
    EXPECT_FALSE(Packs().TimePacksData.DailyPackData[1]);
    EXPECT_EQ(enemiesDefeated(), 0);
  };

  spend();
  ShiftClock(kTicksPerDay);
  RestartToHome();
  renewed();

  spend();
  RestartToHome();
  EXPECT_EQ(Stamina().RemainByGem, 0) << "the second launch of a day resets nothing";
  EXPECT_TRUE(Packs().TimePacksData.DailyPackData[1]);
  EXPECT_EQ(enemiesDefeated(), 100);

  // The new date has the same day number as the last launch, so a comparison of the day of the
  // month alone would miss it.
  DateTime sameDateNextMonth = ToDateTime(game_time::Now());
  ++sameDateNextMonth.month;
  ShiftClock(ToTicks(sameDateNextMonth) - game_time::Now());
  RestartToHome();
  renewed();
}

TEST_F(WhatPlayersSee, AnHourAndAHalfAwayFromTheFourthZoneEarnsItsOfflineLoot) {
  Advance(40, 4);
  LookAtOfflineEarnings();
  const StoreData before = Wallet();
  const int exp = Account().Exp;
  ShiftClock(90 * kTicksPerMinute);
  RestartToHome();
  Choose("Offline");
  EXPECT_TRUE(Sees("Offline Time: 01h 30m"));
  Tap("ClaimOffline");
  Collect();
  EXPECT_EQ(Wallet().Coin, before.Coin + 975);
  EXPECT_EQ(Account().Exp, exp + 435);
}

}  // namespace
}  // namespace vantor

/*
 * Checks the player's own records: experience, wallet, stamina, the daily reset, the campaign and
 * the collection. The aliases only give the suites their names; each test starts with a fresh
 * StateFixture. A call on a record changes its fields and may also send events, which the fixture
 * gathers for Reported and Announced, so the tests check both the new values and what the rest of
 * the game was told.
 */
#include <limits>

#include "data/state_fixture.h"
#include "data/tables/ball_default.h"
#include "data/tables/hero_default.h"
#include "data/tables/wave_reward_default.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum BallType;

constexpr int kIntMax = std::numeric_limits<int>::max();

using Account = StateFixture;

TEST_F(Account, ExpCurveSteepensAndSaturates) {
  // The last pair shows that the need stops at the largest int instead of overflowing.
  const std::pair<int, int> needs[] = {
      {1, 1050}, {10, 6000}, {40, 81000}, {41, 93455}, {kIntMax, kIntMax}};
  for (auto [level, need] : needs) EXPECT_EQ(PlayerData::GetMaxEXP(level), need) << level;
}

TEST_F(Account, OneGrantCanBringSeveralLevels) {
  // Level 1 takes 1050 and level 2 takes 1200, together exactly 2250, so level 3 starts with
  // nothing left over.
  state.PlayerData.AddEXP(2250);
  EXPECT_EQ(state.PlayerData.Level, 3);
  EXPECT_EQ(state.PlayerData.Exp, 0);
  // The quantity is the level reached, with one report per level, not the number of levels gained.
  EXPECT_THAT(Reported(TypeMission::RL), ElementsAre(2, 3));
  EXPECT_TRUE(Announced(StateChange::AccountLevelUp));
  EXPECT_EQ(state.StoreData.Coin, 0) << "the result screen pays for a run's levels";
}

TEST_F(Account, ALevelFromARewardPaysAtOnceAndOpensTheSuperPack) {
  state.PlayerData.Level = 9;
  state.ZoneState.SetZone(7);
  // Unlike AddEXP, which leaves the coins alone, this pays for the level within the call.
  state.PlayerData.AddRewardEXP(5050);
  EXPECT_EQ(state.PlayerData.Level, 10);
  EXPECT_EQ(state.StoreData.Coin, 2000);
  EXPECT_EQ(state.StoreData.Gem, 100);
  // Time left reads as negative seconds: twelve hours to go is -43200.
  EXPECT_EQ(packs.SuperPackData.GetRefreshTime(), -12 * 3600);
  EXPECT_EQ(packs.SuperPackData.Coins(), 3200);
  EXPECT_FALSE(packs.SuperPackData.IsTimeUp());
  clock->Advance(13 * kTicksPerHour);
  EXPECT_TRUE(packs.SuperPackData.IsTimeUp());
}

TEST_F(Account, JumpingOverAFifthLevelOpensNoSuperPack) {
  state.PlayerData.Level = 4;
  // The needs of levels 4 and 5 together carry the player from 4 straight to 6. Level 5 is passed
  // but is not where the grant ends, so the pack stays shut.
  state.PlayerData.AddEXP(PlayerData::GetMaxEXP(4) + PlayerData::GetMaxEXP(5));
  EXPECT_EQ(state.PlayerData.Level, 6);
  EXPECT_FALSE(packs.SuperPackData.IsUnlocked);
}

using Wallet = StateFixture;

TEST_F(Wallet, CountsStopAtBothEndsAndSpendingIsReported) {
  StoreData& store = state.StoreData;
  store.AddCoins(kIntMax);
  // Adding 5 to a full count would overflow a plain int; the count stays at the maximum.
  store.AddCoins(5);
  store.AddGems(-30);
  store.AddMagicStone(-2);
  EXPECT_EQ(store.Coin, kIntMax);
  EXPECT_EQ(store.Gem, 0);
  // Magic stones have no stop at zero, unlike gems.
  EXPECT_EQ(store.MagicStone, -2);
  // The report carries the full 30 asked for, though the gem count stops at 0. Adding coins is no
  // spending, so CC stays empty.
  EXPECT_THAT(Reported(TypeMission::CG), ElementsAre(30));
  EXPECT_THAT(Reported(TypeMission::CC), IsEmpty());
}

TEST_F(Wallet, RefreshesTheHomeOnlyWhileItShows) {
  int refreshes = 0;
  Bus().AddListener(EventKey::EventRefreshHome, ear, [&] { ++refreshes; });
  // Until the isAtHome hook says otherwise the home counts as hidden, and no refresh is sent.
  state.StoreData.AddGems(1);
  EXPECT_EQ(refreshes, 0);
  GameLink::Instance().isAtHome = [] { return true; };
  state.StoreData.AddGems(1);
  EXPECT_EQ(refreshes, 1);
}

using Stamina = StateFixture;

TEST_F(Stamina, CatchesUpAfterAnAbsence) {
  struct Case {
    int minutesLate, stamina, secondsToNext;
  };
  StaminaData& stamina = state.StaminaData;
  // One point comes every nine minutes from TimeToRecovery on. Three minutes late gives one point
  // (20 to 21) and leaves six minutes, 360 seconds. Thirteen minutes late gives two, at 0 and at
  // 9, and leaves five minutes, read as 299 seconds.
  for (const Case& late : {Case{3, 21, 360}, Case{13, 22, 299}}) {
    stamina = {.Quantity = 30};
    stamina.AddEnergy(-10);
    // Set from the record's own due time, so the second case doesn't depend on where the first
    // left the clock.
    clock->Set(stamina.TimeToRecovery + late.minutesLate * kTicksPerMinute);
    stamina.CatchUp();
    EXPECT_EQ(stamina.Quantity, late.stamina);
    EXPECT_EQ(stamina.GetRefreshTimeRecovery(), -late.secondsToNext);
  }
  // The eight points still wanted take 72 minutes, so ten hours fill the stamina, which stops at
  // 30.
  clock->Advance(10 * kTicksPerHour);
  stamina.CatchUp();
  EXPECT_EQ(stamina.Quantity, 30);
  EXPECT_TRUE(Announced(StateChange::RecoveryStopped));
}

TEST_F(Stamina, SpendingFromAboveTheMaximumRefillsNothing) {
  StaminaData& stamina = state.StaminaData;
  stamina.AddEnergy(5);
  // From 35 down to 25 crosses the maximum of 30 and starts recovery. No time has passed since, so
  // CatchUp adds nothing.
  stamina.AddEnergy(-10);
  stamina.CatchUp();
  EXPECT_EQ(stamina.Quantity, 25);
  EXPECT_TRUE(Announced(StateChange::RecoveryStarted));
}

TEST_F(Stamina, ThePremiumMaximumLastsAsLongAsTheSeason) {
  StaminaData& stamina = state.StaminaData;
  packs.UnlockSeasonPass();
  packs.SeasonPassData.IsActived = true;
  stamina.CheckMaxStamina();
  stamina.CatchUp();
  EXPECT_EQ(stamina.MaxStamina, 50);
  // A higher maximum gives room but no points.
  EXPECT_EQ(stamina.Quantity, 30);
  clock->Advance(32 * kTicksPerDay);
  // The maximum is worked out in this call, so it has to be repeated once the season is over.
  stamina.CheckMaxStamina();
  EXPECT_EQ(stamina.MaxStamina, 30);
}

using DailyReset = StateFixture;

TEST_F(DailyReset, ComesOnEveryOtherDateAndRenewsTheDay) {
  NewDay& day = state.NewDayData;
  EXPECT_TRUE(day.CanResetTime());
  day.ResetTime();
  clock->Advance(13 * kTicksPerHour);
  EXPECT_FALSE(day.CanResetTime());

  // Uses up or marks each part of the day first, so that the reset has something to renew.
  state.StaminaData.UpdateRemainGem();
  state.DailyModeData.AddGoldMinner(-2);
  state.StoreData.DailyBReward = true;
  state.ZoneState.SetZone(4);
  packs.TimePacksData.DailyPackData[2] = true;
  packs.DailyTaskData.ListDailyTask[0].IsClaimed = true;
  clock->Advance(31 * kTicksPerDay);  // The same date of the next month.
  // Comparing the day of the month alone would see no change here.
  ASSERT_TRUE(day.CanResetTime());
  day.ResetTime();

  EXPECT_EQ(state.StaminaData.RemainByGem, 3);
  EXPECT_EQ(state.DailyModeData.GoldMinnerQuantity, 2);
  EXPECT_FALSE(state.StoreData.DailyBReward);
  EXPECT_NE(state.StoreData.type1, state.StoreData.type2);
  EXPECT_EQ(state.StoreData.ZoneDailyStore, 4);
  EXPECT_FALSE(packs.TimePacksData.DailyPackData[2]);
  EXPECT_FALSE(packs.DailyTaskData.ListDailyTask[0].IsClaimed);
  // One report for each of the two ResetTime calls.
  EXPECT_THAT(Reported(TypeMission::LI), ElementsAre(1, 1));
}

using Campaign = StateFixture;

TEST_F(Campaign, OnlyWinningTheHighestZoneUnlocksAnything) {
  ZoneState& zones = state.ZoneState;
  zones.AddZone();
  EXPECT_TRUE(Announced(StateChange::AbilitiesUnlocked));
  zones.AddZone();
  EXPECT_TRUE(packs.GrowthFundData.IsUnlocked);

  // Marks the fund so that a replayed win opening it afresh would show.
  packs.GrowthFundData.IsPurchasedIAP1 = true;
  zones.SetCurrentZone(2);
  // Winning zone 2 again moves on to zone 3, but unlocks and reports nothing: WZ holds just the
  // first wins of zones 1 and 2.
  zones.AddZone();
  EXPECT_EQ(zones.Zone, 3);
  EXPECT_EQ(zones.ZoneUnlocked, 3);
  EXPECT_TRUE(packs.GrowthFundData.IsPurchasedIAP1);
  EXPECT_THAT(Reported(TypeMission::WZ), ElementsAre(1, 2));

  zones.SetZone(20);
  // Zone 20 is the last, so winning it opens no zone 21.
  zones.AddZone();
  EXPECT_EQ(zones.ZoneUnlocked, 20);
}

TEST_F(Campaign, AChestIsEarnedByItsWaveOrByALaterZone) {
  const WaveRewardDefault& chests = DataConstants::WaveRewardData();
  state.ZoneState.WaveReached = 19;
  EXPECT_FALSE(chests.CanClaimReward(0));
  state.ZoneState.WaveReached = 20;
  EXPECT_TRUE(chests.CanClaimReward(0));
  // With the zone won, its chest no longer depends on the wave reached. The next chest stays
  // closed, and so does an index past the end.
  state.ZoneState.AddZone();
  EXPECT_TRUE(chests.CanClaimReward(0));
  EXPECT_FALSE(chests.CanClaimReward(1));
  EXPECT_FALSE(chests.CanClaimReward(chests.Count()));
}

using Collection = StateFixture;

TEST_F(Collection, AnUpgradeTakesPiecesAndShowsThroughTheSet) {
  BallData& balls = state.BallData;
  balls.UnlockBall(B_6);
  // B_6 takes the third place of the first set from B_3, which is why the check for B_3 fails
  // below.
  balls.SwapCardBall(0, B_6, 2);
  balls.AddPieceBall(B_6, 7);
  // The first upgrade costs 5 pieces, so 2 of the 7 remain.
  balls.UpgradeBall(B_6, BallDefault::GetPieceToUpgrade(1));
  EXPECT_EQ(balls.GetProgess(B_6), 2);
  EXPECT_TRUE(balls.CheckComboContainBall(B_6, 2));
  EXPECT_FALSE(balls.CheckComboContainBall(B_3, 1));

  balls.GetBall(B_6)->Level = BallValue::kMaxLevel;
  // At the top level an upgrade changes nothing and sends no report, so BGL still holds only the
  // 2.
  balls.UpgradeBall(B_6, 5);
  EXPECT_EQ(balls.GetLevel(B_6), BallValue::kMaxLevel);
  EXPECT_THAT(Reported(TypeMission::BGL), ElementsAre(2));
  // Twenty less the five starting balls and B_6 leaves 14.
  EXPECT_EQ(balls.GetBalls(Status::Lock).size(), 14u) << "twenty are collectable";
}

TEST_F(Collection, TheDevelopersUnlockKeepsThePiecesAndCountsNoTask) {
  BallData& balls = state.BallData;
  balls.AddPieceBall(B_7, 9);
  balls.GetBall(B_7)->Level = 0;
  // UnLockBall, with a capital L, is a different method from UnlockBall. It lifts a level of 0 to
  // 1, keeps a higher level as it is, and passes over NullBall.
  balls.UnLockBall(B_7);
  EXPECT_TRUE(balls.IsUnlocked(B_7));
  EXPECT_EQ(balls.GetLevel(B_7), 1);
  EXPECT_EQ(balls.GetProgess(B_7), 9);
  balls.GetBall(B_7)->Level = 12;
  balls.UnLockBall(B_7);
  EXPECT_EQ(balls.GetLevel(B_7), 12);
  balls.UnLockBall(BallType::NullBall);
  EXPECT_THAT(Reported(TypeMission::GNB), IsEmpty());
}

TEST_F(Collection, TheBuildToolsMakeTheStartingCollectionAndSets) {
  BallData& balls = state.BallData;
  balls.GetBall(B_9)->Status = Status::Unlocked;
  balls.AddPieceBall(B_2, 4);
  // Rebuilds the list from the table, which discards the unlocked B_9 and the pieces of B_2.
  balls.CreateBalls();
  ASSERT_EQ(balls.Balls.size(), DataConstants::BallData().Ball.size());
  for (std::size_t i = 0; i < balls.Balls.size(); ++i) {
    // Rows stand in the order of the enum, so a type's value is also its index.
    EXPECT_EQ(balls.Balls[i].Type, static_cast<BallType>(i));
  }
  EXPECT_THAT(balls.GetBalls(Status::Unlocked), ElementsAre(B_1, B_2, B_3, B_4, B_5));
  EXPECT_EQ(balls.GetProgess(B_2), 0);
  EXPECT_EQ(balls.GetLevel(B_20), 1);

  balls.GetBall(B_0)->Status = Status::Unlocked;
  balls.GetBall(B_2)->Status = Status::Lock;
  balls.GetBall(B_8)->Status = Status::Unlocked;
  balls.GetBall(B_12)->Status = Status::Unlocked;
  // Each set takes the first five unlocked balls in enum order. B_0 is passed over though
  // unlocked, B_2 is locked, and B_12 comes sixth.
  balls.CreateListPlayerBall();
  for (const BallSet& set : balls.ListCombo) EXPECT_THAT(set, ElementsAre(B_1, B_3, B_4, B_5, B_8));

  balls.SetComboDefault();
  for (const BallSet& set : balls.ListCombo) EXPECT_EQ(set, kStartingBallSet);

  for (BallValue& ball : balls.Balls) ball.Status = Status::Lock;
  balls.GetBall(B_6)->Status = Status::Unlocked;
  // One unlocked ball fills only the first place; the other four keep what the set held before.
  balls.CreateListPlayerBall();
  EXPECT_THAT(balls.ListCombo[2], ElementsAre(B_6, B_2, B_3, B_4, B_5)) << "too few keep the rest";
}

TEST_F(Collection, HeroesGrowWithTheirLevelUpToTheCaps) {
  HeroesData& heroes = state.HeroesData;
  const HeroDefault& table = DataConstants::HeroDefault();
  const HeroContainer& row = table.GetHero(HeroType::H2);
  // Unlocking uses up UnlockQuantity pieces. The 3 left over are still there after all the
  // upgrades, so those take none.
  heroes.AddPieceHero(HeroType::H2, row.UnlockQuantity + 3);
  heroes.SetUnlockHero(HeroType::H2);
  // Sixty rounds pass both caps: level 50, which is 49 steps above the base, and passive level 4.
  for (int i = 0; i < 60; ++i) {
    heroes.UpdateHeroes(HeroType::H2);
    heroes.UpdatePassive_1(HeroType::H2);
  }
  EXPECT_EQ(heroes.GetHeroPieces(HeroType::H2), 3);
  EXPECT_EQ(table.GetHP(HeroType::H2), row.Hp + 49 * row.HPLevelUp);
  EXPECT_EQ(heroes.GetLevelPassive_1(HeroType::H2), 4);
  EXPECT_EQ(table.GetPricePassiveHero(HeroType::H2, 4), 0);
}

}  // namespace
}  // namespace vantor

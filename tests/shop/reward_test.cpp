/*
 * Grants rewards directly and checks that they reach the wallet once, however their popup is
 * closed, covered or cut short. Most tests grant a list of lines, disturb the popup and compare
 * the wallet, while others watch the view stack to see that nothing stays stuck on it. The running
 * sums matter: later grants in a test add to what earlier ones paid.
 */
#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "engine/engine.h"
#include "shop/reward/ui_reward.h"
#include "shop/shop_fixture.h"

namespace vantor {
namespace {

using enum ResourcesType;
using RewardTest = ShopFixture;

int IconsInFlight() { return Screens().uiReward->FlyIn().GetNode().ChildCount(); }

TEST_F(RewardTest, LinesMergeAreCreditedOnceAndFlyHome) {
  // Two lines are of the same kind and must be merged into one: 150 and 50 show as x200.
  Grant({{Coin, 150}, {Crystal, 3}, {Coin, 50}, {BallPiece, 5}});
  // A tap and the back key during the opening animation must not close the popup, which is still
  // expected a moment later.
  Tap(Vec2{540, 1700});
  Back();
  Wait(1.5f);
  EXPECT_TRUE(Sees("REWARDS"));
  EXPECT_TRUE(Sees("x200"));

  Tap("CloseReward");
  Wait(0.25f);
  EXPECT_EQ(IconsInFlight(), 9);
  Wait(2);
  EXPECT_EQ(IconsInFlight(), 0);
  EXPECT_EQ(Wallet().Coin, 200);
  EXPECT_EQ(Wallet().Crystal, 3);
  EXPECT_EQ(BallPieces(), 5);
}

TEST_F(RewardTest, AnInterruptedShowingIsStillCreditedOnce) {
  Grant({{Gem, 1}});
  // Takes the popup off the stack without closing it in the usual way; the gem must arrive all the
  // same.
  Ui().Pop();
  Wait(1);
  EXPECT_EQ(Wallet().Gem, 1);

  Grant({{Gem, 10}});
  // Losing focus must credit the reward at once, because the app may not come back. Collecting it
  // afterwards must not add it again, so the sum stays 1 + 10 = 11.
  Engine::Current().SetFocused(false);
  EXPECT_EQ(Wallet().Gem, 11);
  Engine::Current().SetFocused(true);
  Collect();
  EXPECT_EQ(Wallet().Gem, 11);

  Screens().uiReward->SetIsWaveReward(true);
  Grant({{Gem, 100}});
  RestartToHome();
  EXPECT_EQ(Wallet().Gem, 111);
  EXPECT_EQ(DataDynamic::WaveReward().CurrentReward, 1);
}

TEST_F(RewardTest, NeitherAnEmptyRewardNorAPopupAboveItBlocksTheStack) {
  Screens().uiReward->SetIsWaveReward(true);
  // An empty reward leaves no popup behind but still counts as the wave's reward. The next grant
  // does not raise the count, so the wave mark holds for one grant only.
  Grant({});
  EXPECT_EQ(Ui().UiStack().size(), 1u);
  EXPECT_EQ(DataDynamic::WaveReward().CurrentReward, 1);

  Grant({{Gem, 5}});
  Screens().popupStamina.Open();
  Collect();
  Choose("Close");
  EXPECT_EQ(Ui().UiStack().size(), 1u);
  EXPECT_EQ(DataDynamic::WaveReward().CurrentReward, 1);
}

TEST_F(RewardTest, TheNextStartUpPopupWaitsForTheReward) {
  UiBaseView& next = *Screens().uiTimePack.View();
  Screens().AddUiStart(UiStart::TimePack, next);
  Grant({{Gem, 5}});
  // The queued popup must not open above the reward; it follows once the reward is collected.
  Screens().SelectUiStart();
  Wait(1);
  EXPECT_FALSE(Ui().Contains(next));
  Collect();
  EXPECT_TRUE(Ui().Contains(next));
}

TEST_F(RewardTest, EpicBallsUnlockEachEpicAndThenPayPieces) {
  // Counts afresh on every call, so it can be compared before and after the grant.
  const auto lockedEpics = [] {
    return std::ranges::count_if(DataDynamic::BallData().GetBalls(Status::Lock), [](BallType kind) {
      return DataConstants::BallData().GetRarity(kind) == Rarity::Epic;
    });
  };
  ASSERT_GT(lockedEpics(), 0);
  // One more than there are locked epics: each of them is unlocked and the one left over is paid
  // as 50 pieces.
  Grant({{EpicBall, static_cast<int>(lockedEpics()) + 1}, {HeroPiece, 4}});
  Collect();
  EXPECT_EQ(lockedEpics(), 0);
  EXPECT_EQ(BallPieces(), 50);
  EXPECT_EQ(DataDynamic::HeroesData().GetHeroPieces(HeroType::H2), 4);
}

}  // namespace
}  // namespace vantor

/*
 * Opens shop boxes through the screens and checks what each opening costs and deals. The fixture's
 * taps buy a box, its reveal is played or interrupted, and the wallet and the ball pieces are
 * compared afterwards. Two tests reach into the reward screen to fix the result or to cut off its
 * animation event, and the last repeats random openings until no ball is left locked.
 */
#include "data/data_constants.h"
#include "data/tables/iap_container.h"
#include "engine/rig/rig.h"
#include "shop/boxes/mono_box_content.h"
#include "shop/boxes/ui_shop_reward.h"
#include "shop/page/ui_shop.h"
#include "shop/shop_fixture.h"

namespace vantor {
namespace {

using BoxesTest = ShopFixture;

TEST_F(BoxesTest, ABoxOpensForFreeThenForAKeyThenForGems) {
  // Enough for one purchase, with 20 left over as the sum to check afterwards.
  const int gems = DataConstants::IapData().IapMonBoxs.front().GemPrice + 20;
  Wallet().Gem = gems;
  Wallet().CommonKey = 1;
  ShopAt("CommonBox");
  struct After {
    int keys;
    int gems;
    int pieces;
  };
  // The first opening is free and leaves key and gems alone, the second spends the key, and the
  // third pays the gem price. Each adds ten pieces.
  for (const After after : {After{1, gems, 10}, After{0, gems, 20}, After{0, 20, 30}}) {
    Tap("CommonBox");
    Back();
    Collect();
    EXPECT_EQ(Wallet().CommonKey, after.keys);
    EXPECT_EQ(Wallet().Gem, after.gems);
    EXPECT_EQ(BallPieces(), after.pieces);
  }
  EXPECT_TRUE(Sees("Free in: 23:59:"));

  // The countdown ends on screen, with too few gems to pay instead.
  ShiftClock(kTicksPerDay);
  Tap("CommonBox");
  // Restarts straight after the tap, without collecting, so the pieces must not depend on the
  // reveal being watched to its end.
  RestartToHome();
  EXPECT_EQ(Wallet().Gem, 20);
  EXPECT_EQ(BallPieces(), 40);
}

TEST_F(BoxesTest, ARiggedOpeningGivesItsBallAndIgnoresFurtherPresses) {
  Wallet().Gem = 1000;
  Choose("TabShop");
  MonoBoxContent& box = Screens().uiShop->RevealTutorialBox();
  EXPECT_TRUE(CanTap("RareBox"));
  int closed = 0;
  // The rigged result has to be set before the purchase that uses it.
  Screens().uiShopReward->RigNextOpening(BallType::B_6);
  Screens().uiShopReward->PopCalback(box, [&closed] { ++closed; });
  box.EventButtonBuy();
  // The second press falls into the running opening and must start nothing: the close callback is
  // counted once.
  box.EventButtonBuy();
  Until("NEW BALL!");
  Collect();
  EXPECT_TRUE(DataDynamic::BallData().IsUnlocked(BallType::B_6));
  EXPECT_EQ(BallPieces(), 0);
  EXPECT_EQ(Wallet().Gem, 1000);
  EXPECT_EQ(closed, 1);
}

TEST_F(BoxesTest, AChestClipThatNeverSaysOpenStillDealsWhatWasPaidFor) {
  UiShopReward& opening = *Screens().uiShopReward;
  // Without this connection the screen does not hear the clip's events, so the reveal has to
  // finish without them.
  opening.GetNode().GetInChildren<Rig>()->keyEvent.Disconnect(opening);
  ShopAt("CommonBox");
  Tap("CommonBox");
  Until("Tap to close");
  EXPECT_EQ(BallPieces(), 10);
  Collect();
  EXPECT_FALSE(opening.IsOpening());
}

TEST_F(BoxesTest, EpicBoxesGiveEitherALockedBallOrAllTheirPieces) {
  const BallData& collection = DataDynamic::BallData();
  for (int opening = 0; opening < 400; ++opening) {
    // Noted before the opening, because the opening itself unlocks the ball it gives.
    const std::vector<BallType> locked = collection.GetBalls(Status::Lock);
    const int before = BallPieces();
    const std::vector<RewardMonoItem> cards = OpenBox(MonType::EpicBallBox);
    const bool isBall = cards.at(0).IsBall;
    // Either a single card with a ball that was locked until now, or a full hand of cards with 250
    // pieces together and no locked ball first.
    ASSERT_EQ(cards.size(), isBall ? 1 : kMostBoxCards);
    ASSERT_EQ(std::ranges::count(locked, cards[0].BallType), isBall ? 1 : 0);
    ASSERT_EQ(BallPieces() - before, isBall ? 0 : 250);
  }
  EXPECT_TRUE(collection.GetBalls(Status::Lock).empty());
}

}  // namespace
}  // namespace vantor

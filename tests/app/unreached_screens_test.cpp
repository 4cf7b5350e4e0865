#include "shop/shop_fixture.h"

namespace vantor {
namespace {

/// The two popups that no play leads to, and that the tour therefore cannot show.
using UnreachedScreens = ShopFixture;

TEST_F(UnreachedScreens, TheChestPreviewClosesByItselfAndPaysNothing) {
  Screens().popupReward.Open();
  Wait(1);
  EXPECT_EQ(Ui().UiStack().size(), 2u);
  Shot("tour_chest_preview.png");
  EXPECT_TRUE(WaitFor([] { return Ui().UiStack().size() == 1; }));
  EXPECT_EQ(Wallet().Coin, 0);
}

TEST_F(UnreachedScreens, TheWelcomeGiftPays) {
  Screens().uiTutorialReward.Open();
  // The title pulses; a second after the fade-in it is at its brightest.
  Wait(1.15f);
  Shot("tour_welcome_gift.png");
  EXPECT_EQ(Wallet().Coin, 2000);
  EXPECT_EQ(Wallet().Gem, 2500);
}

}  // namespace
}  // namespace vantor

/*
 * Plays the shop page by touch, then checks the texts it shows and what the wallet holds. Tests
 * plant a zone, stock or balance first, act through the real buttons and popups, and use Collect
 * to close a reward before going on. Daily limits are tested by setting the clock just before
 * midnight and letting it run over, and some purchases are checked again after a restart.
 */
#include "data/data_constants.h"
#include "data/tables/iap_container.h"
#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "shop/page/ui_shop.h"
#include "shop/shop_fixture.h"

namespace vantor {
namespace {

class ShopPageTest : public ShopFixture {
 protected:
  static float Scrolled() {
    return Screens().uiShop->GetNode().GetInChildren<ScrollView>()->Offset();
  }

  // Sets both offers before the page opens, with coins enough for the first and no gems for the
  // second. The 12 is there to be seen changing at midnight.
  void StockKeyAndStone() {
    Wallet().type1 = DailyStoreType::CommonKey;
    Wallet().type2 = DailyStoreType::MagicStone;
    Wallet().ZoneDailyStore = 12;
    Wallet().Coin = 5000;
    Choose("TabShop");
  }
};

TEST_F(ShopPageTest, CoinPacksGrowWithTheZoneAndAShortWalletLeadsToThePacks) {
  DataDynamic::ZoneData().ZoneUnlocked = 12;
  Wallet().Gem = 29;
  Choose("Coins");
  EXPECT_NEAR(Scrolled(), 2588, 1);
  for (const char* coins : {"2100", "8400", "25200"}) EXPECT_TRUE(Sees(coins));

  Tap("CoinPack1ByAds");
  Collect();
  EXPECT_EQ(Wallet().Coin, 2100);
  EXPECT_TRUE(Sees("Free in: 13:"));
  Choose("CoinPack1");
  EXPECT_TRUE(Sees("INSUFFICIENT GEMS"));
  Choose("Go");

  // The first purchase of this pack pays 160 gems and the repeat 80, so 240 join the 29.
  for (const char* amount : {"x160", "x80"}) {
    Choose("GemPack1");
    EXPECT_TRUE(Sees(amount));
    EXPECT_FALSE(Sees("REWARDS"));
    Collect();
  }
  Choose("CoinPack2");
  Tap("Buy");
  Tap(Vec2{540, 1246});
  // Nothing is collected before the restart, so the purchase must already be kept: 269 - 100 = 169
  // gems and 10500 coins.
  RestartToHome();
  EXPECT_EQ(Wallet().Gem, 29 + 240 - 100);
  EXPECT_EQ(Wallet().Coin, 2100 + 8400);
}

TEST_F(ShopPageTest, TakingBothLimitedPacksHidesTheStrip) {
  DataDynamic::ZoneData().ZoneUnlocked = 2;
  Choose("TabShop");
  Choose("NextPack");
  EXPECT_FALSE(CanTap("NextPack"));
  for (const char* pack : {"LimitedPack2", "LimitedPack1"}) {
    Tap(pack);
    Collect();
  }
  EXPECT_EQ(Wallet().Gem, 450);
  EXPECT_FALSE(Sees("VALUE"));
  Choose("Gems");
  EXPECT_NEAR(Scrolled(), 2022, 1);
}

TEST_F(ShopPageTest, DailyCellsSellOnceADayAndReturnAtMidnight) {
  StockKeyAndStone();
  Choose("DailyGoods2");
  EXPECT_TRUE(Sees("INSUFFICIENT GEMS"));
  Choose("Close");
  Choose("DailyGoods1");
  Tap("Buy");
  Collect();
  Tap("DailyGift");
  Collect();
  EXPECT_EQ(Wallet().Coin, 5000 - 2100);
  EXPECT_EQ(Wallet().CommonKey, 1);
  EXPECT_EQ(Wallet().Gem, 20);
  EXPECT_FALSE(CanTap("DailyGoods1") || CanTap("DailyGift"));

  // Three seconds from here is about two into the new day, hence a countdown of 23:59:5x.
  SetClockBeforeMidnight(1);
  Wait(3);
  EXPECT_TRUE(CanTap("DailyGoods1") && CanTap("DailyGift"));
  EXPECT_TRUE(Sees("Refresh in: 23:59:5"));
  EXPECT_EQ(Wallet().ZoneDailyStore, 1);
}

TEST_F(ShopPageTest, AConfirmationLeftOpenOverMidnightSellsNothing) {
  StockKeyAndStone();
  Choose("DailyGoods1");
  SetClockBeforeMidnight(1);
  Wait(3);
  Choose("Buy");
  EXPECT_EQ(Wallet().Coin, 5000);
  EXPECT_FALSE(Wallet().DailyBReward);
}

TEST_F(ShopPageTest, WithoutAdvertisingAVideoOfferStaysOpen) {
  dynamic_cast<DesktopDevice&>(*Engine::Current().GetPlatform().device).services.advertising =
      false;
  Choose("TabShop");
  Tap("DailyGift");
  Until("Ads is not Loaded", 1);
  Wait(1);
  EXPECT_EQ(Wallet().Gem, 0);
  EXPECT_TRUE(CanTap("DailyGift"));

  // The toast fades for a second and a half, and a second one starts it again.
  Tap("DailyGift");
  // The first toast was already a second old at the second tap. Unless restarted, it would be gone
  // by now.
  Wait(1);
  EXPECT_TRUE(Sees("Ads is not Loaded"));
  Wait(0.7f);
  EXPECT_FALSE(Sees("Ads is not Loaded"));
}

TEST_F(ShopPageTest, ATimePackPaysAtTheDaysRateOnceADay) {
  DataDynamic::PacksData().TimePacksData.ZoneInDay = 4;
  Screens().uiTimePack.Open();
  Wait(1);
  Tap("TimePack3");
  Collect();
  RestartToHome();
  const IapData& lines = DataConstants::IapData().DailyPacksIAP[2].iapData;
  const auto coins = std::ranges::find(lines, ResourcesType::Coin, &IapValues::Type);
  // With ZoneInDay at 4, each unit of the pack's coin line pays 650.
  EXPECT_EQ(Wallet().Coin, coins->Quantity * 650);

  Screens().uiTimePack.Open();
  Wait(1);
  Tap("TimePackByAds");
  Collect();
  // Taking the video offer uses up TimePack1 too, and TimePack3 is still spent from before the
  // restart.
  EXPECT_FALSE(CanTap("TimePack1") || CanTap("TimePackByAds") || CanTap("TimePack3"));
  SetClockBeforeMidnight(1);
  Wait(3);
  EXPECT_TRUE(CanTap("TimePack1") && CanTap("TimePack3"));
}

}  // namespace
}  // namespace vantor

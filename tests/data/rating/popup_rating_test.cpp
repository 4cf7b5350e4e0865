/*
 * Shows the rating popup in a running game at chosen zones, and checks its buttons, its labels and
 * the store link handed to the device.
 */
#include "data/rating/popup_rating.h"

#include "data/data_dynamic.h"
#include "data/language/language.h"
#include "foundations/screens/ui_hub.h"
#include "platform/device.h"
#include "playtest/game_fixture.h"

namespace vantor {
namespace {

class PopupRatingTest : public GameFixture {
 protected:
  PopupRatingTest() {
    options.platform.device = device;
    options.noTutorial = true;
  }

  void OfferAtZone(int zone) {
    UntilLoaded();
    // Written directly, so no zone has to be won first.
    DataDynamic::ZoneData().ZoneUnlocked = zone;
    Screens().popupRating->Active(true);
    Wait(0.5f);
  }

  // Shared with the game's platform, so the test can read back the link the game opened.
  std::shared_ptr<DesktopDevice> device = std::make_shared<DesktopDevice>("ann");
};

TEST_F(PopupRatingTest, GreatOpensTheStoreAndLeavesTheThanksShowing) {
  // Zone 10 brings no popup, while 5 and 9 do.
  OfferAtZone(10);
  EXPECT_FALSE(Sees("ENJOY GAME?"));
  OfferAtZone(5);
  Tap("Great");
  Wait(1);
  EXPECT_EQ(device->Used().lastLink, "market://details?id=Vantor");
  EXPECT_TRUE(Sees("THANK YOU!"));
  EXPECT_FALSE(CanTap("Great") || CanTap("Later"));
  Tap("Close");
  Wait(0.5f);
  EXPECT_FALSE(Sees("THANK YOU!"));
}

TEST_F(PopupRatingTest, ItsLabelsFollowTheLanguage) {
  OfferAtZone(9);
  Language::Current().ChangeLanguage(Languages::fr);
  EXPECT_TRUE(Sees("Plus tard") && Sees("Dites-nous"));
  // In Korean these labels appear in English.
  Language::Current().ChangeLanguage(Languages::Ko);
  EXPECT_TRUE(Sees("Later") && Sees("ENJOY GAME?"));
}

}  // namespace
}  // namespace vantor

/*
 * Plays the home's campaign page as a player would: writes progress straight into DataDynamic,
 * redraws, then taps widgets by name or place and checks the texts, the wallet and the stored
 * progress. ReachZone redraws, so it comes after the wave is set. Use waits for popups to settle,
 * whereas a bare Tap lets the next touch arrive during an animation. The daily-mode tests also fix
 * the date and move the clock.
 */
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/data_constants.h"
#include "data/game_time.h"
#include "data/tables/wave_reward_default.h"
#include "engine/math/random.h"
#include "engine/rig/rig.h"
#include "engine/ui/virtual_list.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/loading/loading_scene.h"
#include "home/campaign/grid_home.h"
#include "home/campaign/popup_zone_info.h"
#include "home/campaign/zone_info_item.h"
#include "home/home_fixture.h"
#include "home/shell/slide_bar.h"

namespace vantor {
namespace {

using Campaign = HomeFixture;

const Vec2 kCurrentChest{540, 1150};

int ChestOf(int zone, int wave) {
  const auto& rows = DataConstants::WaveRewardData().ListWaveRewards;
  const auto row = std::ranges::find_if(rows, [=](const WaveRewardInfo& chest) {
    return chest.TargetZone == zone && chest.TargetWave == wave;
  });
  // With no matching row this gives the row count, one past the last chest.
  return static_cast<int>(row - rows.begin());
}

TEST_F(Campaign, TheZoneListPicksOnlyUnlockedZones) {
  DataDynamic::ZoneData().WaveReached = 7;
  ReachZone(3);
  // The label shows the wave to play, one more than those reached.
  EXPECT_TRUE(Sees("WAVE 08/40"));

  Use("ZoneCard");
  const Node& popup = Screens().popupInfoZone->GetNode();
  // Six rows though three zones are unlocked: locked ones are listed too, highest first.
  EXPECT_EQ(popup.GetInChildren<VirtualList>()->Count(), 6);
  for (const char* locked : {"ZONE 6", "ZONE 5", "ZONE 4"}) {
    Use(locked);
    EXPECT_EQ(DataDynamic::ZoneData().Zone, 3) << locked;
  }

  // A row drawn again follows the progress made since it was drawn.
  ZoneInfoItem& top = *popup.Find("Cell 0")->Get<ZoneInfoItem>();
  DataDynamic::ZoneData().ZoneUnlocked = 6;
  top.UpdateUI(ZoneInfoItem::kSameZone);
  Use("ZONE 6");
  EXPECT_EQ(DataDynamic::ZoneData().Zone, 6);
  DataDynamic::ZoneData().ZoneUnlocked = 3;
  ReachZone(3);
  Use("ZoneCard");
  Drag({540, 1400}, {540, 400});
  Wait(2);
  Use("ZONE 2");
  EXPECT_EQ(DataDynamic::ZoneData().Zone, 2);
  // A zone below the highest unlocked one reads as finished, although WaveReached is still 7.
  EXPECT_TRUE(Sees("WAVE 40/40"));
}

// While loading, the zone's figures are put up before the home's refresh, so that their pictures
// are made ahead. That must show the zone that the refresh shows, draw nothing from the looks
// stream, and leave the home as a plain refresh leaves it.
TEST_F(Campaign, TheZonePutUpWhileLoadingIsTheOneTheHomeShows) {
  ReachZone(2);
  using Figure = std::tuple<std::string, float, float, float>;
  const auto figures = [] {
    std::vector<Figure> shown;
    for (const GridHome* grid : Screens().uiHome->GetNode().GetAllInChildren<GridHome>()) {
      for (const Rig* rig : grid->GetNode().GetAllInChildren<Rig>()) {
        if (!rig->GetNode().IsActive()) continue;
        const Vec2 at = rig->GetNode().Parent()->LocalPosition();
        shown.emplace_back(std::string(rig->Name()), at.x, at.y, rig->TrackTime());
      }
    }
    return shown;
  };
  // Kept from before the first refresh, so that the last step can rewind the stream and get the
  // same figures.
  const Random looks = Random::Looks();
  ReachZone(9);
  const auto refreshed = figures();
  ASSERT_FALSE(refreshed.empty());

  ReachZone(2);
  // Set without a redraw, so the figures of zone 9 can come only from the SaveArrived dispatch
  // below.
  DataDynamic::ZoneData().Zone = DataDynamic::ZoneData().ZoneUnlocked = 9;
  const Random before = Random::Looks();
  WarmUp beneath;
  Bus().Dispatch(SaveArrived{beneath});
  // Both draws are made on copies, so the comparison itself does not advance the stream.
  EXPECT_EQ(Random(Random::Looks()).Range(0, 1'000'000), Random(before).Range(0, 1'000'000));
  // Only names are compared here. Places and track times wait for the refresh, which is checked in
  // full after the rewind.
  std::multiset<std::string> ahead, due;
  for (const auto& figure : figures()) ahead.insert(std::get<0>(figure));
  for (const auto& figure : refreshed) due.insert(std::get<0>(figure));
  EXPECT_EQ(ahead, due);

  Random::Looks() = looks;
  Redraw();
  EXPECT_EQ(figures(), refreshed);
}

TEST_F(Campaign, SwipingTheStripChoosesTheSetAndNotThePage) {
  ReachZone(2);
  Drag({760, 1355}, {300, 1355});
  Wait(1);
  EXPECT_EQ(DataDynamic::PlayerData().BallCombo, 1);
  EXPECT_EQ(Screens().uiHome->CurrentPage(), kCampaignPage);
  Use("EditSets");
  EXPECT_TRUE(Sees("SET 2"));
}

TEST_F(Campaign, AChestPaysOnceEvenIfThePlayerQuitsOverItsPopup) {
  const int chest = DataDynamic::WaveReward().CurrentReward = ChestOf(4, 20);
  // One wave short of the chest's 20, so the tap must pay nothing.
  DataDynamic::ZoneData().WaveReached = 19;
  ReachZone(4);
  const StoreData before = Wallet();
  Tap(kCurrentChest);
  Wait(1);
  EXPECT_EQ(Wallet().Gem, before.Gem);

  DataDynamic::ZoneData().WaveReached = 20;
  Tap(kCurrentChest);
  Wait(1);
  // The game ends with the popup still open. Whichever tap pays, before the restart or after it,
  // the wallet may gain the 20 gems and 1300 coins only once, and the index moves by one.
  Restart();
  ArriveHome();
  Tap(kCurrentChest);
  Wait(1);
  EXPECT_EQ(Wallet().Gem, before.Gem + 20);
  EXPECT_EQ(Wallet().Coin, before.Coin + 1300);
  EXPECT_EQ(DataDynamic::WaveReward().CurrentReward, chest + 1);
}

TEST_F(Campaign, TheBarSlidesOnToTheLastChestAndStopsThere) {
  const int count = DataConstants::WaveRewardData().Count();
  DataDynamic::WaveReward().CurrentReward = count - 2;
  DataDynamic::ZoneData().WaveReached = 60;
  ReachZone(20);
  // CurrentReward equal to the count means that no chest is left, so the third round must not move
  // it: with n chests it runs n - 2, n - 1, n, n.
  for (const int expected : {count - 1, count, count}) {
    Tap(kCurrentChest);
    Wait(2);
    Tap(Vec2{540, 140});
    Wait(2);
    EXPECT_EQ(DataDynamic::WaveReward().CurrentReward, expected);
    EXPECT_TRUE(CanTap("Play"));
  }
}

TEST_F(Campaign, TheChestPopupClosesItselfAndMovesTheBarOn) {
  Screens().popupReward.Open();
  Wait(7);
  const WaveRewardInfo& third = DataConstants::WaveRewardData().ListWaveRewards.at(2);
  EXPECT_EQ(DataDynamic::WaveReward().CurrentReward, 1);
  // With index 1 current, the bar shows the zone and wave of the chest after it, index 2.
  EXPECT_TRUE(Sees(std::to_string(third.TargetZone) + "-" + std::to_string(third.TargetWave)));
}

TEST_F(Campaign, EachSettingsSwitchFlipsItsOwnSetting) {
  const DataSetting& settings = DataDynamic::DataSetting();
  Use("TabSettings");
  for (const auto& [name, state] : {std::pair{"Sound", &DataSetting::Sound},
                                    {"Music", &DataSetting::Music},
                                    {"Vibration", &DataSetting::Vibrate}}) {
    const bool before = settings.*state;
    Use(name);
    EXPECT_NE(settings.*state, before) << name;
  }
}

TEST_F(Campaign, AWonZoneIsAnnouncedBeforeItsNewContent) {
  DataDynamic::ZoneData().AddZone();
  Redraw();
  Use("Continue");
  // The screens in this chain share a button called Continue, so waiting for the title makes sure
  // which one the next press hits.
  Until("UNLOCKED");
  Wait(1);
  EXPECT_TRUE(Sees("ZONE 2"));
  Use("Continue");
  Until("NEW CONTENT");
  Wait(1);
  Use("Continue");
  EXPECT_FALSE(Sees("NEW CONTENT"));
  EXPECT_TRUE(CanTap("Play"));
}

TEST_F(Campaign, TheTabBarAndTheTouchesCanBeSwitchedOffAndBackOn) {
  const Node& shopDot = Screens().uiHome->Tabs().Dot(kShopPage);
  ASSERT_TRUE(shopDot.IsActive()) << "a new player's boxes are free";
  Screens().uiHome->HideSlideBar();
  EXPECT_FALSE(shopDot.IsActive());
  Redraw();
  EXPECT_TRUE(shopDot.IsActive());

  Screens().uiHome->SetStateUi(false);
  EXPECT_FALSE(CanTap("Play"));
  EXPECT_FALSE(CanTap("TabShop"));
  Screens().uiHome->SetStateUi(true);
  Tap("Play");
  EXPECT_NE(Manager().State(), GameState::None);
}

TEST_F(Campaign, NoOrderOfTouchesLeavesTheHomeWithoutInput) {
  ReachZone(15);
  for (const char* opener : {"DailyModes", "ZoneCard", "Stamina"}) {
    Tap(opener);
    // Tap does not wait, so the swipe begins while the popup is still opening.
    Drag({900, 1000}, {100, 1000}, 0.1f);
    Back();
    Wait(1);
    Use("TabBattle");
    if (CanTap("Close")) Use("Close");
    EXPECT_TRUE(CanTap("Play")) << opener;
  }
}

class DailyModes : public HomeFixture {
 protected:
  // Set in the constructor because SetUp already brings the game home. The time is 1 h 30 min 40 s
  // before midnight, which leaves 40 s for the start-up before the panel would read 01h:29m.
  DailyModes() { options.date = *ParseDateTime("2027-01-05T22:29:20"); }
};

TEST_F(DailyModes, ATuesdayOffersThePieceTrialForWhateverStaminaIsLeft) {
  ReachZone(14);
  EXPECT_FALSE(CanTap("DailyModes"));
  ReachZone(15);
  Use("DailyModes");
  EXPECT_FALSE(CanTap("PlayGoldMiner"));
  EXPECT_TRUE(Sees("Ends in: 01h:30m"));
  EXPECT_TRUE(Sees("Entry lefts: 2"));

  // 9 is too little to enter, so no entry is used up; 12 is enough and is spent whole.
  DataDynamic::StaminaData().Quantity = 9;
  Use("PlayPiecetrial");
  Back();
  Wait(1);
  EXPECT_EQ(DataDynamic::DailyModeData().PieceTrialQuantity, 2);

  DataDynamic::StaminaData().Quantity = 12;
  Tap("PlayPiecetrial");
  EXPECT_EQ(Manager().mode, GameMode::Piecetrial);
  EXPECT_EQ(DataDynamic::StaminaData().Quantity, 0);
  EXPECT_EQ(DataDynamic::DailyModeData().PieceTrialQuantity, 1);
}

TEST_F(DailyModes, MidnightSwapsTheModesInAnOpenPanel) {
  ReachZone(15);
  Use("DailyModes");
  ASSERT_TRUE(CanTap("PlayPiecetrial"));
  // Puts the clock two seconds before midnight: after one second it is still Tuesday, after three
  // it is Wednesday, and the test asks for no redraw in between.
  ShiftClock(game_time::NextMidnight() - game_time::Now() - 2 * kTicksPerSecond);
  Wait(1);
  EXPECT_TRUE(CanTap("PlayPiecetrial"));
  Wait(2);
  EXPECT_TRUE(CanTap("PlayGoldMiner"));
  EXPECT_FALSE(CanTap("PlayPiecetrial"));
  EXPECT_TRUE(Sees("Ends in: 23h:59m"));
}

}  // namespace
}  // namespace vantor

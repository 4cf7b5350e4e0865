/*
 * Takes a battle to its display, pause, revive and result screens and checks what they show
 * against the wallet, the saved run and the game state. Most tests force the moment they need, by
 * emptying the hero's health at the losing check or by setting the state to Win or Lose, and then
 * wait for a screen's text before they tap or measure. Payments are compared with a balance read
 * before the battle ends. The loot tests measure the drawn cells and letters themselves, in world
 * units or in screen pixels.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "battle/resume/rezone_container.h"
#include "battle/run/game_view.h"
#include "battle/screens/hud/ui_game_play.h"
#include "battle/screens/pause/ball_hub_info.h"
#include "battle/screens/pause/ui_pause.h"
#include "battle/screens/result/run_payout.h"
#include "battle/screens/result/ui_result.h"
#include "board/aim/input_manager.h"
#include "board/items/item_hub.h"
#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "playtest/sight.h"
#include "powerups/hero/player_view.h"
#include "powerups/powerup_hub.h"
#include "support/battle_fixture.h"

namespace vantor {
namespace {

class BattleScreens : public BattleFixture {
 protected:
  static UiGamePlay& Hud() { return *Screens().uiGamePlay; }
  // The reference follows the live balance, so a test that needs the earlier one copies it into a
  // StoreData or an int.
  static StoreData& Wallet() { return DataDynamic::StoreData(); }
  static PlayerModel& Hero() { return Level().playerView->Model(); }

  // The health must be gone before the step is set, since CheckLose is where an empty hero is
  // noticed and the revive is offered.
  void DieWithGems(int gems) {
    StartBattle();
    Wallet().Gem = gems;
    Hero().currentHp = 0;
    Level().waveView->SetState(WaveStatus::CheckLose);
    Until("REVIVE?");
  }
};

TEST_F(BattleScreens, TheHudCountsAndHoldsTheAimOnlyWhileABossIsAnnounced) {
  StartBattle({.zone = 3});
  EXPECT_TRUE(Sees("1/40"));
  // The share is not capped at 100%, so 1.4 reads 140%.
  Hud().RefreshExp(1.4f, 0);
  EXPECT_TRUE(Sees("140%") && Sees("+1"));
  Hud().RefreshExp(0.5f, 3);
  EXPECT_TRUE(Sees("50%") && Sees("+3"));

  Hud().ShowBossWarring();
  // The checks at 2.9 s and 3.2 s enclose the moment at which the announcement gives the aim back.
  Wait(2.9f);
  EXPECT_FALSE(InputManager::Instance()->CanAim());
  Wait(0.3f);
  EXPECT_TRUE(InputManager::Instance()->CanAim());

  Allow("Null Info Boss");
  // None has nothing to announce, and the aim must not stay held for an announcement that never
  // ends.
  Hud().ShowInfoBoss(EnemyDefine::None);
  EXPECT_TRUE(InputManager::Instance()->CanAim());
}

TEST_F(BattleScreens, StayingKeepsTheBattlePausedAndSavedAndLeavingPaysNothing) {
  StartBattle();
  Level().gameView->Control().AddCoin(500);
  // Read after the run's 500 coins were added, so the last check measures what leaving itself
  // pays.
  const int coins = Wallet().Coin;
  TapEach({"Pause", "Home", "Stay"});
  EXPECT_EQ(Manager().State(), GameState::Pause);
  // While this flag is false the saved run can still be resumed; leaving sets it.
  EXPECT_FALSE(Snapshot().IgnoreRezone());
  Back();
  Wait(0.5f);
  EXPECT_EQ(Manager().State(), GameState::Playing);

  // Back works both ways: it closed the pause above, and from play it opens it again.
  Back();
  Wait(0.5f);
  Tap("Home");
  Wait(0.5f);
  Tap("Leave");
  Wait(2);
  EXPECT_EQ(Manager().State(), GameState::None);
  EXPECT_TRUE(Snapshot().IgnoreRezone());
  EXPECT_EQ(Wallet().Coin, coins);
}

TEST_F(BattleScreens, AGemReviveTappedTwiceAsItOpensChargesOnceAndNeverTimesOut) {
  DieWithGems(200);
  ASSERT_TRUE(WaitFor([this] { return CanTap("ReviveByGem"); }));
  Tap("ReviveByGem");
  // The button may already have stopped taking taps, so the second tap depends on it. Two charges
  // of 100 would empty the 200 gems, which makes a balance of 100 proof of a single one.
  if (CanTap("ReviveByGem")) Tap("ReviveByGem");
  // Longer than the whole countdown, so a timer still running after the revive would end the
  // battle within this wait.
  Wait(15);
  EXPECT_EQ(Wallet().Gem, 100);
  EXPECT_TRUE(Manager().IsPlaying());
  EXPECT_TRUE(Screens().UiGameOnActive());
  EXPECT_TRUE(Hero().IsFullHP());
}

TEST_F(BattleScreens, AHundredGemReviveSweepsAllButTheBossAndIsTheRunsLast) {
  StartBattle();
  // The turn played from wave 19 brings the boss that the sweep has to spare.
  SetWave(19);
  ASSERT_TRUE(PlayTurn());
  ASSERT_NE(Level().enemyHub->Boss(), nullptr);
  Wallet().Gem = 100;
  Hero().currentHp = 0;
  Level().waveView->SetState(WaveStatus::CheckLose);
  Until("REVIVE?");
  // The tap comes about 2.4 s after the offer opens, inside the 3 s in which giving up is refused.
  // After another 1.2 s, at about 3.6 s, the line that allows it is on screen.
  Wait(2.4f);
  Tap("GiveUp");
  EXPECT_FALSE(Sees("TAP HERE TO GIVE UP"));
  Wait(1.2f);
  EXPECT_TRUE(Sees("TAP HERE TO GIVE UP"));
  EXPECT_EQ(Manager().State(), GameState::Reviva) << "giving up is refused for 3 s";

  Tap("ReviveByGem");
  const auto onlyBosses = [] {
    // Enemies that have died may still be in the list, so they count as swept.
    return std::ranges::all_of(Level().enemyHub->AllEnemy(),
                               [](const Enemy* enemy) { return enemy->Died() || enemy->IsBoss(); });
  };
  EXPECT_TRUE(WaitFor(onlyBosses, 10));
  EXPECT_NE(Level().enemyHub->Boss(), nullptr);
  EXPECT_EQ(Wallet().Gem, 0);
  EXPECT_TRUE(Hero().IsFullHP());

  ASSERT_TRUE(ReachTurn());
  // The one revive is spent, so this death goes straight to Lose and PlayTurn finds no further
  // turn.
  Hero().currentHp = 0;
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(Manager().State(), GameState::Lose);
}

TEST_F(BattleScreens, AReviveThatCannotBePaidForRunsOutIntoALoss) {
  // One gem short of the price of 100.
  DieWithGems(99);
  // The saved run is already void while the offer stands, so a restart cannot undo the death.
  EXPECT_TRUE(Snapshot().IgnoreRezone());
  Wait(1);
  Tap(Vec2{758, 1340});  // the gem button
  Tap(Vec2{540, 1650});  // the line that gives up
  Back();
  // With the second before the taps this makes about 9.5 s, and the offer still stands. The end
  // must then come within 2 s, so neither the taps nor Back may have shortened or stopped the
  // countdown.
  Wait(8.5f);
  EXPECT_EQ(Manager().State(), GameState::Reviva);
  Until("END OF BATTLE", 2);
  EXPECT_EQ(Wallet().Gem, 99);
}

TEST_F(BattleScreens, TheResultHasPaidAndSavedEverythingBeforeItShowsAnything) {
  StartBattle();
  SetWave(12);
  Level().gameView->Control().AddCoin(340);
  Level().itemHub->ItemMagicStone().AddQuantity(3);
  Level().itemHub->Cristal().AddQuantity(10);
  const StoreData before = Wallet();
  Manager().SetState(GameState::Lose);
  // No time passes between the change of state and the kill, so whatever is found after loading
  // was stored by the change itself and not by the result screen.
  Kill();
  UntilLoaded();
  EXPECT_EQ(Wallet().Coin, before.Coin + 340);
  EXPECT_EQ(Wallet().MagicStone, before.MagicStone + 3);
  EXPECT_EQ(Wallet().Crystal, before.Crystal + 10);
  EXPECT_EQ(DataDynamic::SeasonPassData().CurrentPoint, 60);
}

TEST_F(BattleScreens, ANewAccountLevelIsCelebratedAheadOfTheResult) {
  StartBattle();
  SetWave(40);
  DataDynamic::PlayerData().Level = 19;
  // Exactly the experience that level 19 asks for, so the run lifts the account to the next level.
  Level().gameView->AddEXP(PlayerData::GetMaxEXP(19));
  const StoreData before = Wallet();
  Manager().SetState(GameState::Win);
  Until("TAP TO CONTINUE");
  Wait(0.5f);
  EXPECT_TRUE(Sees("x3000") && Sees("x150"));
  // The result's wave count must stay hidden until the celebration has been tapped away.
  EXPECT_FALSE(Sees("40/40"));
  Tap("Continue");
  Wait(4);
  EXPECT_TRUE(Sees("CONGRATULATION!") && Sees("40/40") && Sees("ZONE 2"));
  EXPECT_EQ(Wallet().Gem, before.Gem + 150);
  // A tap on the loot counts as a tap to continue, although the list there also takes drags.
  Tap(Vec2{540, 1420});  // on the loot
  EXPECT_EQ(Manager().State(), GameState::ReturnHome);
}

TEST_F(BattleScreens, TheResultShowsThreeWholeRowsOfLootAndCutsAFourthToShowThatItScrolls) {
  StartBattle();
  Level().gameView->Control().AddCoin(340);
  ItemHub& loot = *Level().itemHub;
  loot.ItemGem().AddQuantity(5);
  loot.ItemMagicStone().AddQuantity(2);
  loot.Cristal().AddQuantity(3);
  // Four lines and fourteen balls: three rows in view and a fourth to scroll to.
  for (int kind = 1; kind <= 14; ++kind) loot.AddBall(static_cast<BallType>(kind));
  Manager().SetState(GameState::Win);
  Until("TAP TO CONTINUE");
  Wait(0.5f);

  Node& list = *Screens().uiResult->GetNode().Find("Loot");
  const Rect view = list.WorldRect();
  const Rect panel = list.Parent()->WorldRect();
  EXPECT_TRUE(panel.Contains(view.min) && panel.Contains(view.max));
  const auto& cells = list.Get<ScrollView>()->Content().Children();
  ASSERT_EQ(cells.size(), 18);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Rect cell = cells[i]->WorldRect();
    const bool whole = view.Contains(cell.min) && view.Contains(cell.max);
    // There are five cells to a row, so cells 0 to 14 fill the three whole rows and 15 to 17 are
    // the ones cut off.
    EXPECT_EQ(whole, i < 15) << "cell " << i;
    if (whole) continue;
    // Enough of the row below shows for a player to see that the list goes on.
    const float shown =
        std::max(0.f, std::min(cell.max.y, view.max.y) - std::max(cell.min.y, view.min.y));
    EXPECT_GT(shown, cell.Size().y / 4) << "cell " << i;
  }

  const Vec2 middle = WorldToScreen(view.Centre());
  // Screen y grows downwards, so this moves the finger up by 400 pixels and pulls the last row
  // into view.
  Drag(middle, middle - Vec2{0, 400});
  Wait(1);
  const Rect last = cells.back()->WorldRect();
  EXPECT_TRUE(view.Contains(last.min) && view.Contains(last.max));
  EXPECT_EQ(Manager().State(), GameState::Win) << "a drag is not a tap";
}

/// By the number of balls won beside five lines of counted loot: one row, three, and enough to
/// scroll.
class LootAmounts : public BattleScreens, public testing::WithParamInterface<int> {};

/// The loot panel's picture: its inner rim stands this far in from the top and the sides, and from
/// the bottom, which holds its shadow, in pixels.
constexpr float kPanelRimPixels = 17;
constexpr float kPanelBottomRimPixels = 35;
/// What the loot keeps clear of the rim, and one amount's letters of the next, in pixels.
constexpr float kClearPixels = 10;

// The clearances are given in pixels, so world rectangles are converted before they are compared.
Rect OnScreen(const Rect& world) { return kWorldToScreen.Bounds(world); }

TEST_P(LootAmounts, KeepTheirLongestReadableAndApartAndTheCellsClearOfTheRim) {
  StartBattle();
  // Seven figures are more than a single run brings of anything.
  constexpr int kLongest = 8888888;
  Level().gameView->Control().AddCoin(kLongest);
  ItemHub& loot = *Level().itemHub;
  loot.ItemGem().AddQuantity(kLongest);
  loot.ItemExp().AddQuantity(kLongest);
  loot.ItemMagicStone().AddQuantity(kLongest);
  loot.Cristal().AddQuantity(kLongest);
  for (int kind = 1; kind <= GetParam(); ++kind) loot.AddBall(static_cast<BallType>(kind));
  Manager().SetState(GameState::Win);
  Until("TAP TO CONTINUE");
  Wait(0.5f);
  ASSERT_TRUE(Sees("X8888888"));
  EXPECT_THAT(LookFaults(), testing::IsEmpty());

  Node& list = *Screens().uiResult->GetNode().Find("Loot");
  const auto& cells = list.Get<ScrollView>()->Content().Children();
  ASSERT_GE(cells.size(), 5);
  // The first row's amounts, whose letters stand in the middle of their boxes.
  float lastRight = -1e9f;
  for (std::size_t i = 0; i < 5; ++i) {
    const Label& amount = *cells[i]->GetInChildren<Label>();
    const Rect box = OnScreen(amount.GetNode().WorldRect());
    // The text's extent is in the label's own units. Multiplying by the box's width in pixels over
    // the node's width turns it into pixels: an extent of 80 in a node 100 wide that is drawn 200
    // wide is 160 pixels, so half is 80.
    const float half = amount.Layout().extent.x * box.Size().x / amount.GetNode().Size().x / 2;
    // The gap runs from the last amount's right edge to this one's left edge. If the last ends at
    // 100 and this one is centred on 160 with a half width of 45, it starts at 115 and the gap of
    // 15 passes.
    EXPECT_GE(box.Centre().x - half - lastRight, kClearPixels) << "between amounts " << i;
    lastRight = box.Centre().x + half;
  }

  if (cells.size() > 15) return;  // the rim cuts through a row of loot that scrolls
  Rect inner = OnScreen(list.Parent()->WorldRect());
  // Rim and clearance together take 27 pixels off the left, top and right, and 45 off the bottom.
  inner.min += Vec2{kPanelRimPixels, kPanelRimPixels} + kClearPixels;
  inner.max -= Vec2{kPanelRimPixels, kPanelBottomRimPixels} + kClearPixels;
  for (const Image* image : list.Get<ScrollView>()->Content().GetAllInChildren<Image>()) {
    // Inactive images and those with no picture draw nothing, so their boxes may reach anywhere.
    if (!image->GetNode().IsActive() || !image->GetPicture()) continue;
    const Rect drawn = OnScreen(image->GetNode().WorldRect());
    EXPECT_TRUE(inner.Contains(drawn.min) && inner.Contains(drawn.max))
        << image->GetNode().Name() << " reaches " << drawn.min.y << " to " << drawn.max.y;
  }
}

// With the five counted lines these make 5, 14 and 19 cells, which is one row, three rows and
// four.
INSTANTIATE_TEST_SUITE_P(BattleScreens, LootAmounts, testing::Values(0, 9, 14));

TEST_F(BattleScreens, AWinInTheLessonZoneGivesItsGiftAndOpensZoneOne) {
  StartBattle({.zone = 0});
  Level().gameView->Control().AddCoin(30);
  const StoreData before = Wallet();
  Manager().SetState(GameState::Win);
  Until("WELL DONE!");
  EXPECT_FALSE(Sees("CONGRATULATION!"));
  // The next zone is already unlocked and chosen while the gift is on show, before anything is
  // tapped.
  EXPECT_EQ(DataDynamic::ZoneData().ZoneUnlocked, 1);
  EXPECT_EQ(DataDynamic::ZoneData().Zone, 1);
  EXPECT_EQ(Wallet().Gem, before.Gem + 2500);

  Wait(0.5f);
  Tap("Close");
  Until("CONGRATULATION!");
  EXPECT_EQ(Wallet().Coin, before.Coin + 2000 + 30);
}

TEST_F(BattleScreens, ThePauseScreensBallsSlideInAndTheirOwnButtonPutsThemAway) {
  StartBattle();
  Tap("Pause");
  Wait(0.5f);
  BallHubInfo& balls = *Screens().uiPause->BallInfo();
  EXPECT_TRUE(balls.IsActive());
  EXPECT_FALSE(balls.OnAnim());
  EXPECT_TRUE(CanTap("Ball1") && Sees("BALLS"));

  balls.Hide();
  // The title goes in the same moment as the call, while the slide has half a second to finish.
  EXPECT_FALSE(Sees("BALLS"));
  Wait(0.5f);
  EXPECT_FALSE(balls.IsActive() || balls.OnAnim());
  EXPECT_FALSE(CanTap("Ball1"));
  Back();
  Wait(0.5f);
  Tap("Pause");
  Wait(0.5f);
  // Putting the balls away must not outlast the pause; opening it again brings them back.
  EXPECT_TRUE(CanTap("Ball1"));
}

TEST_F(BattleScreens, HoldingABallOrAPowerupInThePauseDescribesIt) {
  StartBattle();
  Level().powerupHub->Active(PowerupType::P_2, false);
  TapEach({"Pause"});
  const BallType first = DataDynamic::BallData().BallEquip()[0];
  const std::string ball = DataConstants::BallData().GetBall(first).Name;
  const std::string powerup = std::string(NameOf(PowerupType::P_2));
  // Each widget is paired with a text that its description shows: the ball's own name from the
  // table, and the word Powerup for the powerup.
  for (const auto& [widget, shown] :
       {std::pair{std::string("Ball1"), ball}, std::pair{powerup, std::string("Powerup")}}) {
    Press(WorldToScreen(FindWidget(widget).value()));
    Wait(0.5f);
    EXPECT_TRUE(Sees(shown)) << widget << "\n" << Describe();
    // The description lasts only as long as the press, so it is looked for before the release and
    // must be gone after it.
    Release();
    Wait(0.5f);
    EXPECT_FALSE(Sees(shown)) << widget;
  }
}

TEST(BeatPlayers, IsShownToTwoDecimalsAtMost) {
  EXPECT_EQ(FakePercentBeatPlayer(2, 21, 12, 40), "9.27");
  // A whole number is written without decimals, as 90 and not 90.00.
  EXPECT_EQ(FakePercentBeatPlayer(20, 21, 0, 60), "90");
}

}  // namespace
}  // namespace vantor

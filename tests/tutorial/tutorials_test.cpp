/*
 * Plays the tutorials as a new or returning player would, in battle and at home, and checks that
 * they teach, pay and finish without trapping the player. Progress is a completed flag per
 * tutorial plus a cursor, CurrentTut, for the step within it. Tests either follow the lessons by
 * touch or ask the tutorial hub for one step directly. Several restart the app midway, so what was
 * saved has to be enough to go on from.
 */
#include "tutorial/tutorials.h"

#include "battle/screens/hud/ui_game_play.h"
#include "board/aim/input_manager.h"
#include "board/cells/gird_note.h"
#include "board/items/item_hub.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "foundations/events/event_dispatcher.h"
#include "home/shell/ui_home.h"
#include "playtest/monkey.h"
#include "playtest/pupil.h"
#include "powerups/hero/hero_skill.h"
#include "powerups/hero/player_view.h"
#include "powerups/powerup_hub.h"
#include "support/battle_fixture.h"
#include "tutorial/box_boss.h"
#include "tutorial/steps/base_tutorial.h"
#include "tutorial/targets.h"
#include "tutorial/tutorial_hub.h"
#include "tutorial/tutorial_progress.h"

namespace vantor {
namespace {

using enum BallType;

class Tutorials : public BattleFixture {
 protected:
  // Runs after the base constructor, which turns the tutorials off, and turns them back on before
  // SetUp starts the game.
  Tutorials() { options.noTutorial = false; }

  /// Starts the app again as a player in that zone, who has done the tutorials before that one.
  void RestartBefore(TutorialId next, int zone) {
    // Ids from `next` upwards are marked not done as well, so a second call in the same test
    // teaches a tutorial again that the first call completed.
    for (int id = 0; id < std::ssize(kTutorialStepCounts); ++id) {
      DataDynamic::TutorialData().SetSatausTutorial(id, id < next);
    }
    DataDynamic::ZoneData().Zone = DataDynamic::ZoneData().ZoneUnlocked = zone;
    Restart();
    UntilLoaded();
  }

  void TapWhenOffered(std::string_view widget) {
    if (!WaitFor([&] { return CanTap(widget); })) Fail(fmt::format("no {} to tap", widget));
    Tap(widget);
    Wait(0.1f);
  }

  // Pops whatever is open, one screen a second, until the home is on top. Play must then be within
  // reach, which shows that no lesson still holds the screen.
  void ExpectHomeWorks() {
    for (Wait(1); !IsHomeOnTop(); Wait(1)) Ui().Pop();
    Tap("TabBattle");
    Wait(1);
    EXPECT_TRUE(CanTap("Play"));
  }
};

TEST_F(Tutorials, ANewSaveGoesThroughAllSixByTouch) {
  // Strong enough to win three zones in a row, however they are balanced.
  DataDynamic::PlayerData().SetHP(1'000'000);
  for (BallValue& ball : DataDynamic::BallData().Balls) ball.Level = BallValue::kMaxLevel;

  for (int zone = 1; zone <= 3; ++zone) {
    PlayToEnd();
    ASSERT_EQ(DataDynamic::ZoneData().ZoneUnlocked, zone + 1);
    // Clicks through the result screens at one tap a second, for at most 60, until the game leaves
    // the Win state. Continue goes before Close when both are offered.
    for (int taps = 0; taps < 60 && Manager().State() == GameState::Win; ++taps) {
      Wait(1);
      if (CanTap("Continue") || CanTap("Close")) Tap(CanTap("Continue") ? "Continue" : "Close");
    }
    FollowTutorials(*this);
    // Only after zone 2 must the test press Play itself. After zone 1 the lessons lead into the
    // next battle, and after zone 3 the run is over.
    if (zone != 2) continue;
    ExpectHomeWorks();
    Tap("Play");
  }
  EXPECT_TRUE(DataDynamic::TutorialData().AllCompleted());
}

TEST_F(Tutorials, ANewPlayerIsHeldUntilTheFirstLessonsAreRead) {
  Until("TAP TO CONTINUE");
  ASSERT_EQ(Level().enemyHub->AllEnemy().size(), 1);
  EXPECT_FALSE(InputManager::Instance()->CanAim());
  // Asks for another step while the first is still being read. The request must be dropped,
  // leaving the cursor at 0.
  Level().tutorialHub->ShowTutorial(kFirstBattleTutorial, 8);
  EXPECT_EQ(DataDynamic::TutorialData().DataTutorials[0].CurrentTut, 0) << "one step at a time";

  ASSERT_TRUE(ReachTurn());
  Until("Drag to aim");
  Press({500, 1200});
  Step();
  EXPECT_FALSE(Sees("Drag to aim"));
  // Dragging this far down before letting go cancels the shot, so the lesson is hidden by the
  // press but not finished. Only the real shot below ends it.
  MoveTo({500, 1900}, 0.2f);
  Release();
  Step();
  EXPECT_TRUE(Sees("Drag to aim")) << "an aim that is taken back brings the lesson back";
  Shoot();
  Wait(0.1f);
  EXPECT_FALSE(Level().tutorialHub->IsShowing());
}

TEST_F(Tutorials, TheFirstBoxOffersOnlyItsFirstCard) {
  Until("TAP TO CONTINUE");
  const Enemy& first = *Level().enemyHub->AllEnemy().front();
  EXPECT_EQ(std::pair(first.girdNote->row, first.girdNote->col), std::pair(1, 2));
  player.PlayUntil("Choose a powerup");
  Wait(2);
  const auto held = [] { return Level().powerupHub->PowerupOnActive().size(); };
  // The two barred cards are tried first, while the count of held powerups is still 0, so a tap
  // that got through would show.
  for (const char* other : {"Powerup2", "Powerup3"}) {
    Tap(other);
    Wait(1);
    EXPECT_EQ(held(), 0u) << other;
  }
  Tap("Powerup1");
  Wait(1);
  EXPECT_EQ(held(), 1u);
}

TEST_F(Tutorials, TheAimHandLeavesARingWhereItPressesAndTheLevelBarLessonIsLogged) {
  ASSERT_TRUE(ReachTurn());
  Until("Drag to aim");
  const Node* ring = Level().tutorialHub->GetNode().Find("TapEffect");
  ASSERT_NE(ring, nullptr);
  // One round of the hand: press, drag across, let go, drag back.
  int framesShown = 0;
  std::optional<Vec2> pressedAt;
  // 12 / 5 of the frame rate is 2.4 seconds, or 144 frames at 60 a second. The ring should show
  // for about 0.7 of them and stay where it first appeared while the hand moves on.
  for (int frame = 0; frame < options.fps * 12 / 5; ++frame) {
    Step();
    if (!ring->IsActive()) continue;
    ++framesShown;
    if (!pressedAt) pressedAt = ring->Position();
    EXPECT_EQ(ring->Position(), *pressedAt);
  }
  EXPECT_NEAR(static_cast<float>(framesShown) / static_cast<float>(options.fps), 0.7f, 0.05f);

  Shoot();
  Wait(0.1f);
  std::vector<std::string> lines;
  // `lines` is declared before the capture so that it outlives the callback writing to it. The
  // capture starts after the shot, so only this step's log is counted.
  const LogCapture capture([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
  Level().tutorialHub->ShowTutorial(kFirstBattleTutorial, 6);
  Wait(0.5f);
  EXPECT_EQ(std::ranges::count(lines, "SetFullExp"), 1);
}

TEST_F(Tutorials, AStepWithNothingToPointAtCompletesOnce) {
  ASSERT_TRUE(ReachTurn());
  Shoot();
  Wait(0.1f);
  Level().tutorialHub->ShowTutorial(kFirstBattleTutorial, 4);
  Until("You shoot this many");
  // The cursor goes from 4 to 5 and no further: completing twice would skip a step.
  EXPECT_EQ(DataDynamic::TutorialData().DataTutorials[0].CurrentTut, 5);
}

TEST_F(Tutorials, StepsOnTheHomeEndByTheirTimerOrTheirButton) {
  RestartBefore(kHeroSkillTutorial, 2);
  ExpectHomeWorks();
  int completed = 0;
  // Builds a step without the hub and counts its completions. The timer gives one and the two
  // buttons one each, hence 3 at the end.
  const auto show = [&](const StepInfo& info) {
    BaseTutorial& step = BaseTutorial::Build(Screens().GetNode(), info);
    step.eventCompleted.Connect(Screens(), [&](const StepInfo&) { ++completed; });
    step.ShowTutorial();
  };

  show({.subject = ItemFocus::UiBall, .timeShow = 2});
  // 1.5 seconds is inside the two-second timer, and one more is past it.
  Wait(1.5f);
  EXPECT_TRUE(Sees("let's upgrade"));
  Wait(1);
  EXPECT_EQ(completed, 1);

  show({.subject = ButtonFocus::BtnShop});
  Wait(0.2f);
  Tap("TabShop");
  Wait(1);
  show({.subject = ButtonFocus::BtnBuyFree});
  Wait(0.2f);
  Tap("RareBox");
  Wait(0.2f);
  EXPECT_EQ(completed, 3);
  EXPECT_EQ(Ui().CurrentUiIs(), Screens().uiShopReward.View().Get());
}

TEST_F(Tutorials, TheBossChestEndsAnOpenFirstTutorial) {
  ASSERT_TRUE(ReachTurn());
  Level().itemHub->SpawnBoxBossTutorial({2, 3});
  const Ref<BoxBoss> chest = Level().itemHub->GetNode().GetInChildren<BoxBoss>();
  Wait(4);
  EXPECT_EQ(chest->GetNode().Position(), Vec2(0, 0));
  EXPECT_FALSE(IsCompleted(kFirstBattleTutorial));

  // The chest has come to rest by now, yet the tutorial stays open. This event is what wins the
  // battle and completes it.
  Bus().Dispatch(EventKey::EventTutorialIngameCompleted);
  EXPECT_TRUE(WaitFor([] { return Manager().State() == GameState::Win; }));
  EXPECT_TRUE(IsCompleted(kFirstBattleTutorial));
}

TEST_F(Tutorials, TheHomeTutorialsLeaveWhatTheyPromise) {
  DataDynamic::StoreData().SetCoins(40);
  RestartBefore(kTourTutorial, 2);
  FollowTutorials(*this);
  EXPECT_EQ(DataDynamic::BallData().GetLevel(B_1), 2);
  // The balance is unchanged although the ball has gone up a level, so the taught upgrade costs
  // the player nothing overall.
  EXPECT_EQ(DataDynamic::StoreData().Coin, 40);
  ASSERT_TRUE(ReachTurn());

  DataDynamic::StoreData().SetCoins(300);
  ReturnHome();
  while (!IsCompleted(kShopBoxTutorial)) ASSERT_TRUE(FollowTutorialStep(*this));
  EXPECT_EQ(DataDynamic::BallData().BallEquip(), (BallSet{B_1, B_2, B_6, B_4, B_5}));
  Until("Abilities make you");
  // 300 coins have become 800, so the lessons up to here leave 500 more.
  EXPECT_EQ(DataDynamic::StoreData().Coin, 800);
  FollowTutorials(*this);
  EXPECT_TRUE(IsCompleted(kAbilityTreeTutorial));
  ExpectHomeWorks();
}

TEST_F(Tutorials, TheBackKeyCannotCloseWhatAChainHasOpened) {
  RestartBefore(kTourTutorial, 2);
  while (!Sees("Upgrade it")) ASSERT_TRUE(FollowTutorialStep(*this));
  Back();
  EXPECT_EQ(Ui().CurrentUiIs(), Screens().popupInfoBall.View().Get());
}

TEST_F(Tutorials, StrayTapsDragsAndBacksCannotDerailTheHome) {
  RestartBefore(kTourTutorial, 4);
  // The limit of 400 rounds turns a stuck tutorial into a failure instead of a hang. Stray taps
  // may start a battle, which is left at once.
  for (int round = 0; round < 400 && !IsCompleted(kHeroUpgradeTutorial); ++round) {
    if (Manager().IsInBattle()) ReturnHome();
    Monkey(*this, 3);
  }
  EXPECT_TRUE(IsCompleted(kHeroUpgradeTutorial)) << Describe();
}

TEST_F(Tutorials, TheHeroUpgradeIsTaughtOnlyToThoseWhoHaveNotFoundIt) {
  for (const int level : {1, 3}) {
    DataDynamic::AblityData().Data.front().IsUnlocked = true;
    DataDynamic::HeroesData().GetInfo(HeroType::H1)->LevelHero = level;
    RestartBefore(kHeroUpgradeTutorial, 4);
    FollowTutorials(*this);
    EXPECT_TRUE(IsCompleted(kHeroUpgradeTutorial));
    // At level 1 the lesson raises the hero to 2; at level 3 it completes and leaves the level
    // alone.
    EXPECT_EQ(DataDynamic::HeroesData().GetLevel(HeroType::H1), std::max(level, 2));
    ExpectHomeWorks();
  }
}

TEST_F(Tutorials, TheSkillIsTaughtAtTheFirstTurnInZoneThree) {
  RestartBefore(kHeroSkillTutorial, 3);
  // EnterBattle returns before the first turn. StartBattle would wait for a turn in which the
  // player can shoot, and this lesson blocks aiming.
  EnterBattle({.zone = 3});
  Until("Your hero has a skill");
  EXPECT_FALSE(InputManager::Instance()->CanAim());
  TapWhenOffered("Continue");
  TapWhenOffered("Skill");
  EXPECT_TRUE(IsCompleted(kHeroSkillTutorial));
  EXPECT_FALSE(Level().playerView->heroSkill->GetCanActive());
  EXPECT_TRUE(PlayTurn());
}

TEST_F(Tutorials, WinningZoneZeroPaysTheGiftBeforeTheResult) {
  ASSERT_TRUE(ReachTurn());
  // A copy, so the sums below compare with the balance before the win. The gift is credited on
  // entering the Win state, before Claim is tapped.
  const StoreData before = DataDynamic::StoreData();
  DataDynamic::ZoneData().Zone = 0;
  Manager().SetState(GameState::Win);
  EXPECT_EQ(DataDynamic::StoreData().Coin, before.Coin + 2000);
  EXPECT_EQ(DataDynamic::StoreData().Gem, before.Gem + 2500);
  TapWhenOffered("Claim");
  EXPECT_TRUE(WaitFor([] { return Screens().uiResult.View() == Ui().CurrentUiIs(); }));
}

// Each start gets one step further than the last before it quits, on top of all that the earlier
// ones left behind.
TEST_F(Tutorials, QuittingAtAnyStepOfTheHomeLeavesAPlayableGame) {
  RestartBefore(kTourTutorial, 4);
  for (const TutorialId id :
       {kTourTutorial, kShopBoxTutorial, kAbilityTreeTutorial, kHeroUpgradeTutorial}) {
    // The first start follows one step, the next two, and so on until the tutorial is done.
    // Needing 20 counts as being stuck.
    for (int steps = 1; !IsCompleted(id); ++steps) {
      ASSERT_LT(steps, 20) << "tutorial " << id;
      for (int step = 0; step < steps && !IsCompleted(id); ++step) {
        ASSERT_TRUE(FollowTutorialStep(*this)) << "tutorial " << id << ", step " << step;
      }
      Restart();
      UntilLoaded();
    }
  }
  EXPECT_EQ(DataDynamic::BallData().BallEquip(), (BallSet{B_1, B_2, B_6, B_4, B_5}));
  ExpectHomeWorks();
}

TEST_F(Tutorials, QuittingAtAnyStepOfTheFirstBattleStartsItAgain) {
  const auto cursor = [] { return DataDynamic::TutorialData().DataTutorials[0].CurrentTut; };
  for (int step = 0; step < kTutorialStepCounts[kFirstBattleTutorial]; ++step) {
    Until("Monsters are coming");
    // Plays until the cursor reaches this step, then quits there. The next round expects the
    // opening lesson again, and the wave limit keeps a stalled cursor from looping forever.
    while (cursor() < step) {
      if (IsPlayersTurn()) Shoot(ChooseHeading());
      if (CanTap("Continue")) Tap("Continue");
      Wait(0.3f);
      ASSERT_LE(Wave(), 5);
    }
    Restart();
    UntilLoaded();
  }
  player.Play(12);
  EXPECT_TRUE(IsCompleted(kFirstBattleTutorial));
}

}  // namespace
}  // namespace vantor

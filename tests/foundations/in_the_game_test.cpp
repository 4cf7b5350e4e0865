/*
 * Drives the game through its own screens, with taps, holds, back keys and waits, and checks what
 * is then on the screen stack, in view or audible. The fixtures share one running game, reached
 * through Ui(), Screens(), Manager() and DataDynamic, so a test first brings it to a known place:
 * InTheGame backs out to the home, Greetings sets the save and the clock and then restarts with
 * Kill(). After an input comes a wait, as popups open and close over several frames.
 * GreetingsAfterStart() gathers the popups of one start, and InGreetingOrder() judges their order.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "board/cells/gird_view.h"
#include "data/game_time.h"
#include "enemies/enemy_hub.h"
#include "engine/audio/audio_source.h"
#include "engine/render/canvas.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/sound/sound_hub.h"
#include "powerups/hero/player_model.h"
#include "powerups/hero/player_view.h"
#include "support/battle_fixture.h"

namespace vantor {
namespace {

UiBaseView* TopScreen() { return Ui().CurrentUiIs(); }

/// A new player, with the tutorials still to do.
using NewPlayer = GameFixture;

TEST_F(NewPlayer, GoesStraightIntoTheFirstBattleWithNothingOverIt) {
  UntilLoaded();
  Wait(0.2f);
  EXPECT_FALSE(Sees("Battle")) << "the home behind the fade keeps its tab captions hidden";
  ASSERT_TRUE(WaitFor([] { return Manager().IsInBattle(); }));
  Wait(3);
  // The three seconds before this give a popup time to open, so the stack is judged once it has
  // settled, not at the first frame of the battle.
  for (const Ref<UiBaseView>& screen : Ui().UiStack()) {
    EXPECT_TRUE(screen.Get() == Screens().uiGamePlay.View().Get() ||
                screen.Get() == Screens().uiTutorial.View().Get())
        << screen->Name();
  }
  EXPECT_TRUE(Screens().uiGamePlay.View()->GetCanvas().IsEnabled());
}

/// The back key and the music, in and out of battles.
class InTheGame : public BattleFixture {
 protected:
  static AudioSource& Source(std::string_view name) {
    return *SoundHub::Instance()->GetNode().Find(name)->Get<AudioSource>();
  }

  // Goes back one screen a second until a single one is left. The wait comes before each look at
  // the stack, so that a popup which follows another has opened before the loop decides that it is
  // done.
  void ArriveHome() {
    for (Wait(1); Ui().UiStack().size() > 1; Wait(1)) Back();
  }
};

TEST_F(InTheGame, TheBackKeyKeepsHomeAndResultPausesABattleAndClosesThePause) {
  ArriveHome();
  Back();
  Wait(1);
  EXPECT_EQ(TopScreen(), Screens().uiHome.View().Get());
  EXPECT_EQ(Ui().UiStack().size(), 1u);

  StartBattle();
  Back();
  Wait(0.5f);
  EXPECT_EQ(Manager().State(), GameState::Pause);
  EXPECT_EQ(TopScreen(), Screens().uiPause.View().Get());
  Back();
  Wait(0.5f);
  EXPECT_EQ(Manager().State(), GameState::Playing);
  EXPECT_TRUE(Screens().UiGameOnActive());

  // The state is set by hand to reach the result without playing the battle out. The back key is
  // pressed only once the text shows, or it would land before the result is up.
  Manager().SetState(GameState::Win);
  Until("TAP TO CONTINUE");
  Back();
  Wait(1);
  EXPECT_EQ(TopScreen(), Screens().uiResult.View().Get());
  EXPECT_TRUE(Sees("TAP TO CONTINUE"));
}

TEST_F(InTheGame, MusicMutesAtOnceAndALeftVolleyTakesNoSoundWithIt) {
  ArriveHome();
  // Turned on here so that the test does not depend on what the settings held before.
  DataDynamic::DataSetting().SetMusicState(true);
  Wait(0.5f);
  AudioSource& music = Source("music");
  ASSERT_TRUE(music.IsPlaying() && !music.IsMuted());
  Tap("TabSettings");
  Wait(1);
  Tap("Music");
  EXPECT_TRUE(music.IsMuted());
  Wait(0.5f);
  Tap("Music");
  EXPECT_FALSE(music.IsMuted());
  Tap("TabBattle");
  Wait(1);

  StartBattle();
  AudioSource& hit = Source("BallPhysic");
  // Stopped first, so that IsPlaying() can turn true only through a hit of the volley shot next.
  hit.Stop();
  Shoot(ChooseHeading());
  ASSERT_TRUE(WaitFor([&hit] { return hit.IsPlaying(); }, 10)) << "hits sound";
  EXPECT_TRUE(Screens().canvasBackgroundGame->IsEnabled());
  // Leaves as soon as the first hit has sounded, without waiting for the volley to end. The second
  // battle then shows that hits still sound and that the music has played on.
  ReturnHome();
  EXPECT_FALSE(Screens().canvasBackgroundGame->IsEnabled());
  StartBattle();
  hit.Stop();
  Shoot(ChooseHeading());
  EXPECT_TRUE(WaitFor([&hit] { return hit.IsPlaying(); }, 10));
  EXPECT_TRUE(music.IsPlaying() && !music.IsMuted());
}

/// The loading screen's three texts, in their order.
constexpr std::array<std::string_view, 3> kDots{"LOADING .  ", "LOADING . . ", "LOADING . . ."};
// How long each text stays up. The test watches up to 4 * 25 = 100 frames, which holds one gap of
// at most 25 and three whole ones if the screen stays that long.
constexpr int kFramesPerDot = 25;

class LoadingScreen : public GameFixture {
 protected:
  /// Which of the three shows; -1 if none does.
  int DotsShown() const {
    // The longest text goes first because "LOADING . . " is also the beginning of "LOADING . . .",
    // so the answer holds even where a part of a text counts as seen.
    for (int dots = 2; dots >= 0; --dots) {
      if (Sees(kDots[dots])) return dots;
    }
    return -1;
  }
};

TEST_F(LoadingScreen, TheDotsCountOnEveryTwentyFifthFrame) {
  ASSERT_TRUE(WaitFor([this] { return DotsShown() >= 0; }, 2));
  std::vector<int> gaps;
  int last = DotsShown();
  int frames = 0;
  for (int frame = 0; frame < 4 * kFramesPerDot && DotsShown() >= 0; ++frame) {
    Step();
    ++frames;
    const int now = DotsShown();
    // A frame with the same text only adds to the gap, and one without any text means that the
    // screen has gone. After the third text comes the first again: (2 + 1) % 3 = 0.
    if (now < 0 || now == last) continue;
    EXPECT_EQ(now, (last + 1) % 3);
    gaps.push_back(frames);
    frames = 0;
    last = now;
  }
  // The first gap may be cut short by the start; the others are whole.
  ASSERT_GE(gaps.size(), 2u);
  for (std::size_t gap = 1; gap < gaps.size(); ++gap) EXPECT_EQ(gaps[gap], kFramesPerDot);
}

class Greetings : public BattleFixture {
 protected:
  static std::string TopName() {
    const Ref<UiBaseView> top = Ui().CurrentUiIs();
    return top ? top->Name() : "";
  }

  /// The start-up popups shown after a start, in their order, each put away by the back key or,
  /// for the one that offers a run, by giving it up.
  std::vector<std::string> GreetingsAfterStart() {
    UntilLoaded();
    std::vector<std::string> shown;
    // The second's wait lets one popup leave and the next one open. Without it, a stack of one
    // between two popups would be taken for the end.
    for (Wait(1); Ui().UiStack().size() > 1; Wait(1)) {
      shown.push_back(TopName());
      if (CanTap("GiveUp")) {
        Tap("GiveUp");
      } else {
        Back();
      }
    }
    return shown;
  }
};

/// The start-up popups, the last queued first.
const std::vector<std::string> kGreetingOrder{"UiRezone",       "PopupAfk",        "UITimePack",
                                              "PopupDailyTask", "PopupGrowthFund", "Popup7Days",
                                              "PopupSuperPack"};

// Turns the names into places in kGreetingOrder and wants them strictly rising; adjacent_find
// refuses a popup shown twice. Gaps are fine, since not all popups are due at each start: PopupAfk
// and PopupDailyTask give 1 and 3 and pass, the reverse gives 3 and 1 and fails. A name outside
// the list gets 7, past the last place.
bool InGreetingOrder(const std::vector<std::string>& shown) {
  std::vector<std::ptrdiff_t> places;
  for (const std::string& name : shown) {
    places.push_back(std::ranges::find(kGreetingOrder, name) - kGreetingOrder.begin());
  }
  return std::ranges::is_sorted(places) && std::ranges::adjacent_find(places) == places.end();
}

TEST_F(Greetings, ComeLastQueuedFirstAndOnlyWhenTheyAreDue) {
  DataDynamic::ZoneData().Zone = DataDynamic::ZoneData().ZoneUnlocked = 3;
  ShiftClock(9 * kTicksPerMinute);
  Kill();
  const std::vector<std::string> early = GreetingsAfterStart();
  EXPECT_FALSE(early.empty());
  EXPECT_TRUE(InGreetingOrder(early)) << testing::PrintToString(early);
  EXPECT_THAT(early, testing::Not(testing::Contains("PopupAfk"))) << "nine minutes earn nothing";
  EXPECT_THAT(early, testing::Not(testing::Contains("UiRezone")));

  // A battle left after one played turn brings UiRezone at the next start, ahead of the others;
  // the start before had no such battle.
  StartBattle({.zone = 3});
  ASSERT_TRUE(PlayTurn());
  ShiftClock(10 * kTicksPerMinute);
  Kill();
  const std::vector<std::string> late = GreetingsAfterStart();
  ASSERT_GE(late.size(), 2u);
  EXPECT_EQ(late[0], "UiRezone");
  EXPECT_EQ(late[1], "PopupAfk");
  EXPECT_TRUE(InGreetingOrder(late)) << testing::PrintToString(late);
}

TEST_F(InTheGame, TapsCloserThanAPunchActOnceAndAHoldWaitsAFifthOfASecond) {
  ArriveHome();
  const DataSetting& settings = DataDynamic::DataSetting();
  Tap("TabSettings");
  Wait(1);
  // Two taps this many seconds apart, and how many of them should act.
  struct Case {
    float apart;
    int flips;
  };
  for (const Case pair : {Case{0.1f, 1}, Case{0.25f, 2}}) {
    const bool before = settings.Sound;
    Tap("Sound");
    Wait(pair.apart);
    Tap("Sound");
    // Keeps the next pair clear of this one, or its first tap could be the one that is ignored.
    // One flip leaves the setting changed, two bring it back to what it was.
    Wait(0.5f);
    EXPECT_EQ(settings.Sound != before, pair.flips == 1) << pair.apart << " s apart";
  }
  Tap("TabBattle");
  Wait(1);

  // Close tapped twice as the popup shrinks away closes only the popup.
  Tap("ZoneCard");
  Wait(1);
  Tap("Close");
  Wait(0.1f);
  // Makes sure that the second tap still finds the button; otherwise the test would pass without
  // trying anything.
  ASSERT_TRUE(CanTap("Close"));
  Tap("Close");
  Wait(1);
  EXPECT_EQ(Ui().UiStack().size(), 1u);
  EXPECT_TRUE(CanTap("Play"));

  StartBattle();
  Tap("Pause");
  Wait(0.5f);
  int frames = 0;
  Object ear;
  Bus().AddListener<EventKey::EventFrameBallInfo>(ear, [&frames](const auto&) { ++frames; });
  // 0.15 s is short of the fifth of a second, and the wait after it shows that no event comes
  // late. The hold of 0.25 s is long enough and sends exactly one.
  Hold("Ball1", 0.15f);
  Wait(0.3f);
  EXPECT_EQ(frames, 0);
  Hold("Ball1", 0.25f);
  EXPECT_EQ(frames, 1);
}

TEST_F(InTheGame, AmountsAndCountdownsReadShort) {
  ArriveHome();
  StartBattle();
  Level().enemyHub->SpawnEnemy(EnemyDefine::U_1, *Level().gird->GetGirdById(3, 2), 12'345);
  PlayerView& hero = *Level().playerView;
  // Written straight into the model, hence the call to TextHp() to bring the text up to date. The
  // two amounts are shortened differently: 12345 keeps a decimal as 12.3k, 4321 becomes 4K.
  hero.Model().currentHp = 4321;
  hero.TextHp();
  Wait(1);
  EXPECT_TRUE(Sees("12.3k"));
  EXPECT_TRUE(Sees("4K"));
  ReturnHome();

  // The shop counts down to midnight with its hours in full.
  ShiftClock(game_time::NextMidnight() - game_time::Now() - 3725 * kTicksPerSecond);
  Tap("TabShop");
  Wait(0.5f);
  // 3725 s are 1 h, 2 min and 5 s. The last digit is left out because it runs on during the tap
  // and the wait.
  EXPECT_TRUE(Sees("Refresh in: 01:02:0"));
}

}  // namespace
}  // namespace vantor

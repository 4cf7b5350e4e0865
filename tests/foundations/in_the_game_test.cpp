#include "engine/audio/audio_source.h"
#include "engine/render/canvas.h"
#include "foundations/sound/sound_hub.h"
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

  Manager().SetState(GameState::Win);
  Until("TAP TO CONTINUE");
  Back();
  Wait(1);
  EXPECT_EQ(TopScreen(), Screens().uiResult.View().Get());
  EXPECT_TRUE(Sees("TAP TO CONTINUE"));
}

TEST_F(InTheGame, MusicMutesAtOnceAndALeftVolleyTakesNoSoundWithIt) {
  ArriveHome();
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
  hit.Stop();
  Shoot(ChooseHeading());
  ASSERT_TRUE(WaitFor([&hit] { return hit.IsPlaying(); }, 10)) << "hits sound";
  EXPECT_TRUE(Screens().canvasBackgroundGame->IsEnabled());
  ReturnHome();
  EXPECT_FALSE(Screens().canvasBackgroundGame->IsEnabled());
  StartBattle();
  hit.Stop();
  Shoot(ChooseHeading());
  EXPECT_TRUE(WaitFor([&hit] { return hit.IsPlaying(); }, 10));
  EXPECT_TRUE(music.IsPlaying() && !music.IsMuted());
}

}  // namespace
}  // namespace vantor

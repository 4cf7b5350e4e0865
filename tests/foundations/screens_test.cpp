/*
 * Tests the screen stack, its transitions, the fade, the start-up queue, the toast and the loading
 * screen. ScreensTest builds a home and three popups of type Probe, which writes down its hooks in
 * the order they run; Take() hands over that list and starts a new one. Active() opens a popup
 * over the home and Ui().Pop() closes the top one, both over some frames, so the waits decide
 * which part of a transition is seen. The loading tests send the load event first and start the
 * slider afterwards, as the screen stays up until the slider has run.
 */
#include "engine/assets/workers.h"
#include "engine/render/renderer.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/kit/kit.h"
#include "foundations/loading/loading_scene.h"
#include "foundations/screens/ui_notification.h"
#include "foundations/stage_fixture.h"

namespace vantor {
namespace {

/// A screen that notes its hooks.
struct Probe : UiPopup {
  // A popup that declines does not open, which is how the start-up chain finds out that it has to
  // move on.
  void Active() override {
    if (!declines) UiPopup::Active();
  }
  void Refresh() override { Note("Refresh"); }
  void InStart() override { Note("InStart"); }
  void InEnd() override { Note("InEnd"); }
  void OutStart() override { Note("OutStart"); }
  void OutEnd() override {
    // Noted before the base class runs, so that whatever that calls back is listed after it.
    Note("OutEnd");
    UiPopup::OutEnd();
  }
  void Note(const char* hook) { hooks += hooks.empty() ? hook : std::string(" ") + hook; }
  std::string Take() { return std::exchange(hooks, {}); }

  std::string hooks;
  bool declines = false;
  Ref<UIButton> close;
  Ref<Image> dim;
  Ref<Node> content;
};

class ScreensTest : public StageFixture {
 protected:
  void SetUp() override {
    Build([this](Node& scene) {
      UiHub& hub = UiHub::Build(scene);
      home = kit::Screen<Probe>(hub, "Home").screen;
      for (Ref<Probe>* popup : {&a, &b, &c}) {
        auto ui = kit::Popup<Probe>(hub, "Popup");
        *popup = ui.screen;
        // The kit's result lives only for this pass of the loop, so the parts that the tests look
        // at are kept in the probe.
        ui.screen.close = ui.close;
        ui.screen.dim = ui.dim;
        ui.screen.content = ui.content;
      }
    });
    home->Active();
  }
  void CloseTop() {
    Ui().Pop();
    // Longer than the quarter second that closing takes, so the popup is gone on return.
    Wait(0.3f);
  }
  // Queued as c, a, b but shown as c, b, a: the UiStart value sets the order, not the order of
  // these calls. An empty wantsB sets no condition.
  void QueueAll(std::function<bool()> wantsB = {}) {
    Screens().AddUiStart(UiStart::Resume, *c);
    Screens().AddUiStart(UiStart::SuperPack, *a);
    Screens().AddUiStart(UiStart::Offline, *b, std::move(wantsB));
  }
  static Ref<UiBaseView> Top() { return Ui().CurrentUiIs(); }

  Ref<Probe> home, a, b, c;
};

TEST_F(ScreensTest, APopupScalesInAndCallsBackOnceItHasClosed) {
  int closings = 0;
  a->PopCalback(*home, [&] { ++closings; });
  a->Active();
  // Opening an open popup must change nothing, so the hooks below appear only once.
  a->Active();
  EXPECT_EQ(a->content->Scale().x, 2);
  EXPECT_FALSE(home->GetCanvas().TakesInput());
  Wait(0.25f);
  EXPECT_EQ(a->Take(), "Refresh InStart InEnd");
  EXPECT_EQ(a->content->Scale().x, 1);
  EXPECT_EQ(a->dim->Alpha(), 0.9f);

  Ui().Pop();
  // The closing must come to its end even with its tween killed. The home takes input again at
  // once, while the callback waits until the popup is gone.
  Tween::KillAll();
  EXPECT_EQ(closings, 0);
  EXPECT_TRUE(home->GetCanvas().TakesInput());
  Wait(0.25f);
  EXPECT_FALSE(a->IsShown());
  a->Active();
  CloseTop();
  // Still 1 after a second closing: the callback serves one closing and is then dropped.
  EXPECT_EQ(closings, 1);
}

TEST_F(ScreensTest, EachKindOfTransitionTakesItsOwnTimeAndComesToRest) {
  using enum TranstionType;
  // The length of each transition in frames, and the height at which the content rests. One frame
  // before the end InEnd must still be missing, and on the last frame the content must be in
  // place.
  for (auto [type, frames, y] : {std::tuple{TopIn, 15, -20}, {ScaleOut, 30, 0}, {LeftIn, 21, 0}}) {
    a->GetNode().Get<UiTransition>()->type = type;
    a->Active();
    Frames(frames - 1);
    EXPECT_EQ(a->Take(), "Refresh InStart");
    Frames(1);
    EXPECT_EQ(a->content->AnchoredPosition(), Vec2(0, y));
    EXPECT_EQ(a->content->Scale().x, 1);
    CloseTop();
    EXPECT_EQ(a->Take(), "InEnd OutStart OutEnd");
  }
}

TEST_F(ScreensTest, ANewTransitionCompletesTheRunningOneFirst) {
  a->Active();
  Ui().Pop();
  // Set while the first closing is still running, and meant for the next one: "Closed" must not
  // show up until the final CloseTop(). No frame passes between these calls, so each has to finish
  // the transition before it.
  a->PopCalback(*home, [this] { a->Note("Closed"); });
  a->Active();
  Wait(1);
  EXPECT_EQ(a->Take(), "Refresh InStart InEnd OutStart OutEnd Refresh InStart InEnd");
  EXPECT_TRUE(a->IsShown());
  CloseTop();
  EXPECT_EQ(a->Take(), "OutStart OutEnd Closed");
}

TEST_F(ScreensTest, ASecondTapOnCloseLeavesTheScreenBeneath) {
  a->Active();
  Wait(0.3f);
  Tap(*a->close);
  // Readies the button again, so the second tap gets through and it is left to the closing popup
  // to ignore it.
  a->close->ResetState();
  Tap(*a->close);
  EXPECT_EQ(Top(), home.Get());
  // Opened anew, the popup must close on a single tap, so ignoring taps may not outlast the
  // closing.
  a->Active();
  Wait(0.3f);
  Tap(*a->close);
  EXPECT_EQ(Top(), home.Get());
}

TEST_F(ScreensTest, BackClosesWhatIsNeitherLockedNorTheBaseNorUnderTheFade) {
  int pauses = 0;
  Ui().backOnBaseScreen.Connect(*home, [&] { ++pauses; });
  Back();
  EXPECT_EQ(pauses, 1);

  a->lockBack = true;
  b->lockUi = true;
  a->Active();
  b->Active();
  Ui().Pop();
  // The first Back() comes while this fade is still up and must close nothing.
  Screens().Fading(Fading::In, [] { Screens().Fading(Fading::Out); });
  Wait(0.3f);
  Back();
  EXPECT_EQ(Top(), b.Get());
  Wait(0.3f);
  Back();
  // The Back() before this one closed b, and this one meets a, which lockBack keeps open.
  Back();
  EXPECT_EQ(Top(), a.Get());
}

TEST_F(ScreensTest, TheFadeClearsEvenIfAllTweensArePausedOrKilled) {
  for (auto interrupt : {Tween::PauseAll, Tween::KillAll}) {
    Screens().Fading(Fading::In);
    Wait(1);
    EXPECT_TRUE(Screens().IsFadeShown());
    Screens().Fading(Fading::Out);
    Wait(0.1f);
    // Cuts in 0.1 s into the fade-out. A fade that relied on its tween alone would stay up and
    // hide the game.
    interrupt();
    Wait(0.4f);
    EXPECT_FALSE(Screens().IsFadeShown());
  }
}

TEST_F(ScreensTest, StartUpPopupsComeLastFirstWhileTheyAreWanted) {
  bool wantsB = true;
  QueueAll([&] { return wantsB; });
  Screens().SelectUiStart();
  EXPECT_EQ(Top(), c.Get());
  // Changed only after the first popup is up, so b has to be asked when its turn comes, not when
  // the chain starts.
  wantsB = false;
  CloseTop();
  EXPECT_EQ(Top(), a.Get());
  CloseTop();
  EXPECT_EQ(Top(), home.Get());
}

TEST_F(ScreensTest, TheChainPassesOverADecliningPopupAndStopsForABattle) {
  QueueAll();
  c->declines = true;
  Screens().SelectUiStart();
  EXPECT_EQ(Top(), b.Get());
  Bus().Dispatch(EventKey::StartPlaying);
  // Closes b and the home as well. Without the stop, this would bring up a, the next in the queue.
  Ui().Clear();
  Wait(1);
  EXPECT_FALSE(Top());
}

TEST_F(ScreensTest, ASecondToastRestartsTheRise) {
  const Node& toast = Screens().uiNotification->GetNode();
  Toast("First");
  Wait(1);
  Toast("Second");
  // Half the rise, counted from the second toast. Had the first rise gone on, 1.75 s would have
  // passed and it would be over.
  Wait(0.75f);
  EXPECT_NEAR(toast.AnchoredPosition().y, 100, 3);
  // Halfway up, half faded: the rise and the fade are both linear.
  EXPECT_NEAR(toast.Get<FadeGroup>()->Alpha(), 0.5f, 0.02f);
}

using LoadingTest = StageFixture;

TEST_F(LoadingTest, ItCountsDotsUntilTheSliderHasRunAndThenFadesAway) {
  // The scene has to be defined before the event asks for it by its index.
  engine.GetScene().Define(1, {"Main", [](Node&) {}});
  Build(LoadingScene::Build);
  const Ref<LoadingScene> loading = LoadingScene::Instance();
  const Label& label = *loading->GetNode().GetAllInChildren<Label>().back();
  bool completed = false;
  loading->completed.Connect(*loading, [&] { completed = true; });

  Bus().Dispatch(LoadingScene::LoadScene(false, 1));
  for (const char* text : {"LOADING .  ", "LOADING . . ", "LOADING . . .", "LOADING .  "}) {
    EXPECT_EQ(label.Text(), text);
    Frames(25);
  }
  // The scene is in place, yet the screen stays: only LoadSlider() starts its last stretch, which
  // ends between 1.2 and 1.35 s later.
  EXPECT_EQ(engine.GetScene().LoadedIndex(), 1);
  loading->LoadSlider();
  Wait(1.2f);
  EXPECT_FALSE(completed);
  Wait(0.15f);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(loading);
}

// In a game that is drawn, it stays up past its slider until the pictures warmed for the screens
// beneath are made, two seconds at most. The workers are held, so that only a frame makes them.
class LoadingOverScreens : public LoadingTest {
 protected:
  LoadingOverScreens() {
    engine.GetScene().Define(1, {"Main", [](Node& scene) {
                                   Node& home = kit::Sheet(scene, "Home", 0);
                                   kit::Panel(home, kit::Fill(), "ui/kit/panel_slate");
                                   kit::Icon(home, "ui/icons/coin", kit::Centre(0, 0, 300, 300));
                                 }});
    Build(LoadingScene::Build);
    loading = LoadingScene::Instance();
    loading->completed.Connect(*loading, [this] { completed = true; });
    // As the sign-in shows it, so that a frame draws all that is warmed.
    loading->Panel().SetAlpha(1);
    // Drawn before the workers are held and before the scene beneath is loaded, so the loading
    // screen's own pictures are not among those waited for.
    Renderer::Current().Draw(1, Finish::Prompt);
    Workers::Current().Hold(true);
    Bus().Dispatch(LoadingScene::LoadScene(false, 1));
    Frames(2);
    loading->LoadSlider();
  }
  // The workers are shared, and would stay held for the tests that follow.
  ~LoadingOverScreens() override { Workers::Current().Hold(false); }

  Ref<LoadingScene> loading;
  bool completed = false;
};

TEST_F(LoadingOverScreens, ItWaitsForThePicturesBeneathTwoSecondsAtMost) {
  // The slider takes up to 1.35 s and the wait for pictures 2 s more, so it must still be up at
  // 2.9 s and be gone by 3.35 s.
  Wait(2.9f);
  EXPECT_FALSE(completed);
  Wait(0.45f);
  EXPECT_TRUE(completed);
}

TEST_F(LoadingOverScreens, ItFadesOnceThePicturesBeneathAreMade) {
  // Past the 1.35 s that would do without the wait, so only the pictures hold it up. Drawing makes
  // them, and it goes well before the two seconds are over.
  Wait(1.5f);
  EXPECT_FALSE(completed);
  Renderer::Current().Draw();
  Wait(0.35f);
  EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace vantor

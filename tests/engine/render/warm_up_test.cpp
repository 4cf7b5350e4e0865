#include "engine/render/warm_up.h"

#include <chrono>

#include "engine/assets/workers.h"
#include "engine/render/picture_source.h"
#include "engine/render/render_fixture.h"

namespace vantor {
namespace {

using WarmUpTest = RenderFixture;

/// Until the workers have made what the warm-up needs, however slow the machine.
void AwaitMade(const WarmUp& warmUp) {
  Eventually([&] { return warmUp.IsMade(); });
}

/// Has the workers make one icon ahead, as a warm-up for a screen not yet shown would.
void MakeAhead(WarmUp& warmUp, const char* picture) {
  warmUp.Add(picture, Vec2{250, 250});
  warmUp.Step(std::chrono::seconds(10));
  AwaitMade(warmUp);
  ASSERT_TRUE(warmUp.IsMade());
}

// The loading screen waits for what the screens beneath need, and for nothing else that the workers
// have ahead, as the letters a font prepares: those may take a while on a busy machine.
TEST_F(WarmUpTest, ItIsMadeOnceItsOwnPicturesAreWhateverElseWaits) {
  renderer.Draw(1, Finish::Prompt);
  HeldWorkers held;
  Errand<bool> elsewhere(
      Workers::Current(), [] { return true; }, Errand<bool>::Haste::Later);
  WarmUp warmUp;
  warmUp.Add("ui/icons/coin", Vec2{250, 250});
  warmUp.Add("ui/icons/gem", Vec2{250, 250});
  EXPECT_FALSE(warmUp.Step(std::chrono::seconds(10)));
  EXPECT_TRUE(warmUp.IsDone());
  EXPECT_FALSE(warmUp.IsMade());

  // A frame that must be whole makes what it draws itself, as no worker may: first one of them.
  stage.AddChild("coin").Add<Sprite>("ui/icons/coin", Vec2{2.5f});
  renderer.Draw();
  EXPECT_FALSE(warmUp.IsMade());
  stage.AddChild("gem").Add<Sprite>("ui/icons/gem", Vec2{2.5f});
  renderer.Draw();
  EXPECT_TRUE(warmUp.IsMade());
  EXPECT_FALSE(elsewhere.IsReady());

  held.Release();
  elsewhere.Wait();
}

// Each picture made ahead holds up to a few megabytes until a frame takes it; one warmed for a
// screen that is not opened soon is let go once nothing has asked for it for a minute of the game's
// real time, nor any frame drawn since, and only once it is made, as letting it go sooner would
// wait for a worker.
TEST_F(WarmUpTest, APictureMadeAheadThatNoFrameTakesIsLetGoAfterAMinute) {
  renderer.Draw(1, Finish::Prompt);
  HeldWorkers held;
  WarmUp coin;
  coin.Add("ui/icons/coin", Vec2{250, 250});
  coin.Step(std::chrono::seconds(10));
  engine.Step(61);
  renderer.Draw(1, Finish::Prompt);
  EXPECT_EQ(PictureSource::HeldAside(), 1u);

  held.Release();
  AwaitMade(coin);
  ASSERT_TRUE(coin.IsMade());
  // Looked over once a second.
  engine.Step(1);
  renderer.Draw(1, Finish::Prompt);
  EXPECT_EQ(PictureSource::HeldAside(), 0u);

  WarmUp gem;
  MakeAhead(gem, "ui/icons/gem");
  for (const float seconds : {30.f, 29.f}) {
    engine.Step(seconds);
    renderer.Draw(1, Finish::Prompt);
    EXPECT_EQ(PictureSource::HeldAside(), 1u);
  }
  engine.Step(1.5f);
  renderer.Draw(1, Finish::Prompt);
  EXPECT_EQ(PictureSource::HeldAside(), 0u);

  // A game that draws seldom, as one played by a script, lets the next frame take it.
  WarmUp crown;
  MakeAhead(crown, "ui/icons/crown");
  engine.Step(120);
  renderer.Draw(1, Finish::Prompt);
  EXPECT_EQ(PictureSource::HeldAside(), 1u);
  engine.Step(1);
  renderer.Draw(1, Finish::Prompt).textureChanges.clear();
  EXPECT_EQ(PictureSource::HeldAside(), 0u);

  // Drawn after all, it is made again and shows whole.
  stage.AddChild("gem").Add<Sprite>("ui/icons/gem", Vec2{2.5f});
  DrawList& list = renderer.Draw();
  EXPECT_EQ(
      std::ranges::count(list.textureChanges, TextureChange::Kind::Write, &TextureChange::kind), 1);
}

}  // namespace
}  // namespace vantor

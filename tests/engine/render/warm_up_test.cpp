#include "engine/render/warm_up.h"

#include <chrono>

#include "engine/assets/workers.h"
#include "engine/render/render_fixture.h"

namespace vantor {
namespace {

using WarmUpTest = RenderFixture;

/// Holds the workers while it lives, so that nothing is made unless whoever needs it makes it.
class HeldWorkers {
 public:
  HeldWorkers() { Workers::Current().Hold(true); }
  ~HeldWorkers() { Release(); }
  void Release() { Workers::Current().Hold(false); }
};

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

}  // namespace
}  // namespace vantor

#include "foundations/sound/sound_hub.h"

#include "data/data_dynamic.h"
#include "engine/audio/audio_source.h"
#include "foundations/pools/pool_manager.h"
#include "foundations/stage_fixture.h"

namespace vantor {
namespace {

class SoundTest : public StageFixture {
 protected:
  AudioSource& Source(std::string_view name) {
    return *hub.GetNode().Find(name)->Get<AudioSource>();
  }
  int Voices() { return hub.GetNode().Find("Voices")->ChildCount(); }

  SoundHub& hub = SoundHub::Build(Stage());
};

TEST_F(SoundTest, AnEffectKeepsTheMuteItStartedWithAndVoicesAreLimited) {
  DataDynamic::DataSetting().Sound = false;
  PlaySfx(SfxDefine::Button);
  DataDynamic::DataSetting().Sound = true;
  EXPECT_TRUE(Source("Sfx").IsMuted());

  for (int i = 0; i < 50; ++i) PlaySfx(SfxDefine::BallSpawn);
  PlaySfx(SfxDefine::Win);
  EXPECT_EQ(Voices(), 5);
  Tween::KillAll();
  Wait(2);
  EXPECT_EQ(Voices(), 0);
}

TEST_F(SoundTest, MusicFollowsItsSwitchAndOutlastsTheEndOfABattle) {
  EXPECT_TRUE(Source("music").IsMuted());
  DataDynamic::DataSetting().SetMusicState(true);
  PoolManager::Instance()->DestroyAll();
  Wait(1);
  EXPECT_FALSE(Source("music").IsMuted());
  EXPECT_TRUE(Source("music").IsPlaying());
}

TEST_F(SoundTest, HitsAreThrottledForHalfAClipWhateverHappensToTweens) {
  AudioSource& hit = Source("BallPhysic");
  const auto starts = [&] {
    hit.Stop();
    hub.BallSound(SfxDefine::BallPhysic);
    return hit.IsPlaying();
  };
  EXPECT_TRUE(starts());
  EXPECT_FALSE(starts());
  Tween::KillAll();
  Wait(hit.ClipLength() / 2 + kFrameSeconds);
  EXPECT_TRUE(starts());

  hub.BallSound(SfxDefine::Coin);
  EXPECT_TRUE(Source("BallElictric").IsPlaying());
}

}  // namespace
}  // namespace vantor

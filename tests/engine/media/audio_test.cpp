/*
 * Plays synthesised clips through a fake speaker and checks what reaches it. The fixture hands the
 * speaker to the engine and writes two recipes; sources on the node then play them, and each test
 * reads the speaker's map of playbacks to volumes. Handles count from 1 in a fresh fixture, so
 * expected keys give the order of the plays.
 */
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synthesiser.h"
#include "engine/media/media_fixture.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Keeps the volume of everything that has been played and not stopped.
class ListeningDevice final : public AudioDevice {
 public:
  Playback Play(std::shared_ptr<const Samples>, float volume, bool) override {
    volumes[++last] = volume;
    return last;
  }
  // Throws for a playback already stopped or never begun, so a stale handle fails the test.
  void SetVolume(Playback playback, float volume) override { volumes.at(playback) = volume; }
  void Stop(Playback playback) override { volumes.erase(playback); }
  void SetPaused(bool) override {}

  std::map<Playback, float> volumes;

 private:
  Playback last = 0;
};

class AudioTest : public MediaFixture {
 protected:
  AudioTest() : MediaFixture(std::make_shared<ListeningDevice>()) {
    WriteAsset("sounds/beep.json",
               R"({"voices": [{"notes": "A4 - - -", "sustain": 1, "release": 0.1}]})");
    // Two steps of 0.5 s make a bar of 1 s; two bars, repeated twice, last 4 s.
    WriteAsset("sounds/tune.json", R"({"loop": true, "step": 0.5, "patterns": {"bar": "C4+E4 ."},
                                       "voices": [{"notes": "bar | bar", "repeat": 2}]})");
  }

  ListeningDevice& speaker = static_cast<ListeningDevice&>(*engine.GetPlatform().audio);
};

TEST_F(AudioTest, ANoteHasItsPitchAndTheLengthThatItsRecipePromised) {
  const Samples samples = Synthesise(AudioClip::Named("beep").Recipe());
  EXPECT_FLOAT_EQ(SoundSeconds("beep"), 0.5f);
  ASSERT_EQ(samples.size(), kSamplesPerSecond / 2);
  int cycles = 0;
  // Counts upward zero crossings, one a cycle: 440 Hz over a quarter second gives 110, give or
  // take one at the ends.
  for (int i = 1; i < kSamplesPerSecond / 4; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  EXPECT_NEAR(cycles, 440 / 4, 1);
}

TEST_F(AudioTest, OneShotsOverlapFollowTheMuteAndEndWithTheirSource) {
  auto& source = node.Add<AudioSource>("beep");
  source.SetVolume(0.5f);
  source.PlayOneShot();
  source.PlayOneShot();
  EXPECT_THAT(speaker.volumes, ElementsAre(Pair(1, 0.5f), Pair(2, 0.5f)));
  source.SetMuted(true);
  EXPECT_THAT(speaker.volumes, ElementsAre(Pair(1, 0), Pair(2, 0)));
  node.Destroy();
  EXPECT_THAT(speaker.volumes, IsEmpty());
}

TEST_F(AudioTest, MusicStartsWhenReadyWithoutHoldingUpTheFrame) {
  auto& source = node.Add<AudioSource>("tune");
  EXPECT_FLOAT_EQ(source.ClipLength(), 4);
  source.SetLoop(true);
  source.Play();
  EXPECT_THAT(speaker.volumes, IsEmpty());
  source.SetMuted(true);
  // Sleeping gives real time for the clip to become ready, and stepping lets the engine notice;
  // gives up after 3000 tries.
  for (int tries = 0; tries < 3000 && speaker.volumes.empty(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Wait(1);
  }
  Wait(10);
  // Ten seconds outlast the 4 s clip, so the loop must still hold its one playback, silent because
  // the mute came before it began.
  EXPECT_THAT(speaker.volumes, ElementsAre(Pair(1, 0)));
  EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace vantor

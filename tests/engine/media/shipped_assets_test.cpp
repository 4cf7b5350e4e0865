#include <gmock/gmock.h>

#include <numeric>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synthesiser.h"
#include "engine/engine.h"
#include "engine/particles/particle_effect.h"
#include "engine/rig/rig_model.h"
#include "platform/platform.h"
#include "support/asset_names.h"

namespace vantor {
namespace {

class ShippedAssets : public testing::Test {
 protected:
  static Platform WithAssets() {
    Platform platform;
    platform.assetDirectory = FindAssetDirectory();
    return platform;
  }

  Engine engine{WithAssets()};
};

// Loading checks every picture, piece and bone that a file names.
TEST_F(ShippedAssets, EveryRigAndEffectLoads) {
  for (const std::string& name : RigNames()) EXPECT_NO_THROW(RigModel::Named(name));
  for (const std::string& name : EffectNames()) EXPECT_NO_THROW(ParticleEffect::Named(name));
}

TEST_F(ShippedAssets, EverySoundIsAudibleAndNeitherClipsNorClicks) {
  constexpr int kFullScale = 32767;
  for (const std::string& name : AssetNames("sounds")) {
    SCOPED_TRACE(name);
    const SoundRecipe& recipe = AudioClip::Named(name).Recipe();
    const Samples samples = Synthesise(recipe);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const int peak = std::max<int>(-lowest, highest);
    EXPECT_GT(peak, kFullScale / 20);
    EXPECT_LT(peak, kFullScale * 9 / 10);
    // An offset from zero thumps when the sound starts and stops over others.
    const double sum = std::accumulate(samples.begin(), samples.end(), 0.0);
    EXPECT_LT(std::abs(sum / static_cast<double>(samples.size())), kFullScale / 500.0);
    // A loop runs from its end into its beginning, and any other sound from and into silence.
    EXPECT_NEAR(samples.front(), recipe.loop ? samples.back() : 0, kFullScale / 100);
    EXPECT_NEAR(samples.back(), recipe.loop ? samples.front() : 0, kFullScale / 100);
  }
}

TEST_F(ShippedAssets, TheVoicesOfTheTuneEndTogether) {
  const SoundRecipe& tune = AudioClip::Named("music/theme").Recipe();
  EXPECT_GE(tune.seconds, 45);
  for (const Voice& voice : tune.voices) EXPECT_DOUBLE_EQ(voice.endSeconds, tune.seconds);
}

}  // namespace
}  // namespace vantor

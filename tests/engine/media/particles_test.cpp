#include "engine/particles/particles.h"

#include "engine/assets/document.h"
#include "engine/media/media_fixture.h"

namespace vantor {
namespace {

class ParticlesTest : public MediaFixture {
 protected:
  ParticlesTest() {
    WriteAsset("art/dot.svg", R"(<svg width="8" height="8"><circle cx="4" cy="4" r="4"/></svg>)");
    WriteAsset("effects/fire.json", R"({
      "burst": {"layers": [
        {"picture": "dot", "life": 0.1},
        {"picture": "dot", "delay": 0.2, "rate": 10, "duration": 0.3, "life": [0.1, 0.5]}]},
      "torch": {"loop": true, "layers": [
        {"picture": "dot", "life": 0}, {"picture": "dot", "rate": 10, "life": 0.5}]},
      "broken": {"layers": [{"picture": "gone"}]}})");
  }
};

TEST_F(ParticlesTest, LivesUntilItsLastParticleHasGoneAndPlaysAgainWhenReused) {
  const auto& particles = node.Add<Particles>("fire/burst");
  for (int use = 0; use < 2; ++use) {
    Wait(0.95f);
    EXPECT_TRUE(particles.IsAlive());
    Wait(0.1f);
    EXPECT_FALSE(particles.IsAlive());
    node.SetActive(false);
    node.SetActive(true);
  }
}

TEST_F(ParticlesTest, ALoopLivesUntilStoppedAndThenDiesAway) {
  auto& particles = node.Add<Particles>("fire/torch");
  Wait(10);
  particles.Stop();
  Wait(0.45f);
  EXPECT_TRUE(particles.IsAlive());
  Wait(0.1f);
  EXPECT_FALSE(particles.IsAlive());
}

TEST_F(ParticlesTest, LeavesTheRulesRandomnessAlone) {
  Random untouched = Random::Rules();
  node.Add<Particles>("fire/burst");
  Wait(1);
  EXPECT_EQ(Random::Rules().Next(), untouched.Next());
}

TEST_F(ParticlesTest, RefusesAMissingEffectOrPicture) {
  EXPECT_THROW(Particles("fire/gone"), BadDocument);
  EXPECT_THROW(Particles("fire/broken"), BadDocument);
}

}  // namespace
}  // namespace vantor

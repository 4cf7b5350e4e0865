#include "engine/particles/particles.h"

#include <array>
#include <limits>
#include <vector>

#include "engine/assets/document.h"
#include "engine/media/media_fixture.h"
#include "engine/render/renderer.h"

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
      "broken": {"layers": [{"picture": "gone"}]},
      "spray": {"layers": [{"picture": "dot", "count": 10, "life": 1, "speed": 1}]},
      "fountain": {"layers": [
        {"picture": "dot", "count": 5, "life": 1, "speed": 1},
        {"picture": "dot", "count": 5, "life": 1, "speed": 1},
        {"picture": "dot", "count": 5, "life": 1, "speed": 1},
        {"picture": "dot", "count": 5, "life": 1, "speed": 1},
        {"picture": "dot", "count": 5, "life": 1, "speed": 1},
        {"picture": "dot", "count": 5, "life": 1, "speed": 1},
        {"picture": "dot", "count": 5, "life": 1, "speed": 1},
        {"picture": "dot", "count": 5, "life": 1, "speed": 1}]},
      "beacon": {"loop": true, "layers": [
        {"picture": "dot", "life": 0, "colours": "#ff0000"},
        {"picture": "dot", "rate": 10, "life": 0.5}]}})");
  }

  /// The particles drawn in a frame, each as two triangles.
  static std::vector<Vertex> DrawnCorners() {
    const auto& corners = Renderer::Current().Draw().vertices;
    return {corners.begin(), corners.end()};
  }
  static std::size_t DrawnCount() { return DrawnCorners().size() / 6; }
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

TEST_F(ParticlesTest, AStoppedLoopDropsItsLastingParticleAtOnceAndLetsTheRestDieAway) {
  auto& particles = node.Add<Particles>("fire/beacon");
  Wait(1);
  const auto isRed = [](const Vertex& corner) {
    return corner.colour.r > 0 && corner.colour.g == 0 && corner.colour.b == 0;
  };
  EXPECT_TRUE(std::ranges::any_of(DrawnCorners(), isRed));
  particles.Stop();
  Wait(0.1f);
  const std::vector<Vertex> corners = DrawnCorners();
  EXPECT_FALSE(corners.empty());
  EXPECT_TRUE(std::ranges::none_of(corners, isRed));
}

TEST_F(ParticlesTest, ACrowdIsThinnedToAboutSevenHundred) {
  // A small effect, and one of more layers and particles than a drawable keeps in itself.
  for (const auto& [effect, particles] : {std::pair{"fire/spray", 10}, {"fire/fountain", 40}}) {
    SCOPED_TRACE(effect);
    Node& crowd = node.AddChild("crowd");
    crowd.Add<Particles>(effect);
    Wait(0.1f);
    // Its first frame goes by the count of the last one that drew particles.
    DrawnCount();
    engine.Step(1 / 60.f);
    EXPECT_EQ(DrawnCount(), static_cast<std::size_t>(particles));

    for (int i = 1; i < 4000 / particles; ++i) crowd.AddChild("more").Add<Particles>(effect);
    // Each frame goes by the count of the one before.
    std::size_t drawn = 0;
    for (int frame = 0; frame < 3; ++frame) {
      engine.Step(1 / 60.f);
      drawn = DrawnCount();
    }
    EXPECT_THAT(drawn, testing::AllOf(testing::Gt(550u), testing::Lt(850u)));
    crowd.Destroy();
  }
}

TEST_F(ParticlesTest, LeavesTheRulesRandomnessAlone) {
  Random untouched = Random::Rules();
  node.Add<Particles>("fire/burst");
  Wait(1);
  EXPECT_EQ(Random::Rules().Next(), untouched.Next());
}

TEST(AdmittedLotsTest, TheyAreThePlacesOfTheLotsBelowTheShareInOrder) {
  // Seeded lots, with some exactly at the share, at its ends, and not numbers at all.
  Random random(3);
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  for (int trial = 0; trial < 500; ++trial) {
    std::array ends{0.f, 1.f};
    const float share = random.Chance(10) ? random.Pick(ends) : random.Range(0.f, 1.f);
    std::array odd{share, 0.f, 1.f, kNaN};
    std::vector<float> lots(static_cast<std::size_t>(random.Range(0, 80)));
    for (float& lot : lots) lot = random.Chance(10) ? random.Pick(odd) : random.Range(0.f, 1.f);
    const int first = random.Range(0, 300);
    std::vector<int> expected;
    for (std::size_t i = 0; i < lots.size(); ++i) {
      if (lots[i] < share) expected.push_back(first + static_cast<int>(i));
    }
    std::vector<int> admitted(lots.size(), -1);
    const int count = AdmittedLots(lots, share, first, admitted.data());
    admitted.resize(static_cast<std::size_t>(count));
    ASSERT_EQ(admitted, expected) << "trial " << trial;
  }
}

// A particle's fixed numbers are passed over, and its later ones must come out as before.
TEST(RandomTest, SkippingANumberLeavesTheNextAsItWas) {
  Random skipping(7);
  Random drawing(7);
  skipping.Skip();
  drawing.Next();
  EXPECT_EQ(skipping.Next(), drawing.Next());
}

TEST_F(ParticlesTest, RefusesAMissingEffectOrPicture) {
  EXPECT_THROW(Particles("fire/gone"), BadDocument);
  EXPECT_THROW(Particles("fire/broken"), BadDocument);
}

}  // namespace
}  // namespace vantor

#include "engine/particles/particles.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/document.h"
#include "engine/math/random.h"
#include "engine/media/media_fixture.h"
#include "engine/render/canvas.h"
#include "engine/render/render_fixture.h"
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
      "late": {"layers": [{"picture": "dot", "delay": 0.5, "life": 0.2}]},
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

  /// The particles drawn in a frame, each as a quad of four corners.
  static std::vector<Vertex> DrawnCorners() {
    const auto& corners = Renderer::Current().Draw().vertices;
    return {corners.begin(), corners.end()};
  }
  static std::size_t DrawnCount() { return DrawnCorners().size() / 4; }
  /// Writes `count` effects of every kind, `random/e0` and on, and the pictures that they show.
  void WriteRandomEffects(Random& random, int count);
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

/// Whether an effect is out of the drawing, and its frames pass it over for good.
bool Rests(const Particles& particles) {
  bool drawn = false;
  particles.GetNode().ForEachDrawing([&](const Node::Drawing& drawing) {
    drawn |= drawing.component == &particles && drawing.Shows();
  });
  return !drawn && particles.PassedOverUntil() == std::numeric_limits<double>::infinity();
}

TEST_F(ParticlesTest, AnEffectWithNothingLeftRestsWhenSwitchedOnAgainWithoutPlayingOrCopied) {
  auto& particles = node.Add<Particles>("fire/burst");
  particles.SetPlayOnEnable(false);
  particles.Play();
  Wait(1.1f);
  ASSERT_TRUE(Rests(particles));
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_TRUE(Rests(particles));
  Node& copy = node.Clone(node.Parent());
  EXPECT_TRUE(Rests(*copy.Get<Particles>()));
  // Played, either comes back.
  copy.Get<Particles>()->Play();
  EXPECT_FALSE(Rests(*copy.Get<Particles>()));
}

TEST_F(ParticlesTest, AnEffectWaitingForItsParticlesSleepsAndItsCopyKeepsItsClock) {
  auto& particles = node.Add<Particles>("fire/late");
  particles.SetPlayOnEnable(false);
  particles.Play();
  Wait(0.3f);
  EXPECT_EQ(DrawnCount(), 0u);
  EXPECT_EQ(particles.PassedOverUntil(), std::numeric_limits<double>::infinity());
  Particles& copy = *node.Clone(node.Parent()).Get<Particles>();
  EXPECT_EQ(copy.SecondsLeft(), particles.SecondsLeft());
  EXPECT_FLOAT_EQ(particles.SecondsLeft(), 0.4f);
  // Both show their particle once it is due.
  Wait(0.15f);
  EXPECT_EQ(DrawnCount(), 0u);
  Wait(0.1f);
  EXPECT_EQ(DrawnCount(), 2u);
}

TEST_F(ParticlesTest, DrawingPlainlyBringsBackTheEffectsLeftOutUntilTheQuickWayIsBack) {
  auto& particles = node.Add<Particles>("fire/burst");
  Wait(1.1f);
  ASSERT_TRUE(Rests(particles));
  Particles::SetDrawnPlainly(true);
  EXPECT_FALSE(Rests(particles));
  Wait(0.1f);
  EXPECT_FALSE(Rests(particles));
  Particles::SetDrawnPlainly(false);
  Wait(0.1f);
  EXPECT_TRUE(Rests(particles));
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
    // A frame drawn again, as the renderer does once the pictures that it lacked are made, counts
    // its particles once.
    engine.Step(1 / 60.f);
    DrawnCount();
    DrawnCount();
    engine.Step(1 / 60.f);
    EXPECT_THAT(DrawnCount(), testing::AllOf(testing::Gt(550u), testing::Lt(850u)));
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

/// An effect of a few layers, each with every field drawn at random: one value or a spread, one
/// picture or several, bursts, streams and lasting ones, spaced headings and trails.
std::string RandomEffect(Random& random) {
  const auto chance = [&](int percent) { return random.Chance(percent); };
  const auto number = [&](float low, float high) { return random.Range(low, high); };
  const auto spread = [&](float low, float high, bool zero = true) {
    if (chance(40)) return fmt::format("{}", zero && chance(20) ? 0.f : number(low, high));
    const float a = number(low, high);
    const float b = number(low, high);
    return fmt::format("[{}, {}]", std::min(a, b), std::max(a, b));
  };
  const auto pair = [&](float range) {
    return fmt::format("[{}, {}]", number(-range, range), number(-range, range));
  };
  const auto list = [&](float low, float high) {
    std::string values;
    for (int i = random.Range(1, 5); i > 0; --i) {
      values += fmt::format("{}{}", values.empty() ? "" : ", ", number(low, high));
    }
    return "[" + values + "]";
  };
  const bool loop = chance(30);
  std::string layers;
  for (int i = random.Range(1, 4); i > 0; --i) {
    const std::array pictures{"dot", "bar", "tall"};
    std::string layer =
        fmt::format(R"("picture": {})", chance(70) ? fmt::format(R"("{}")", random.Pick(pictures))
                                                   : R"(["dot", "bar", "tall"])");
    const int kind = random.Range(0, loop ? 3 : 2);
    int count = 0;
    if (kind == 0) {
      count = random.Range(1, 14);
      layer += fmt::format(R"(, "count": {}, "life": {})", count, spread(0.2f, 0.9f, false));
    } else if (kind == 1) {
      layer += fmt::format(R"(, "rate": {}, "life": {})", number(5, 60), spread(0.1f, 0.6f, false));
      if (!loop || chance(50)) layer += fmt::format(R"(, "duration": {})", number(0.1f, 0.8f));
    } else {
      count = random.Range(1, 4);
      layer += fmt::format(R"(, "count": {}, "life": 0, "period": {})", count, number(0.3f, 2));
    }
    if (chance(30)) layer += fmt::format(R"(, "delay": {})", number(0, 0.2f));
    if (chance(30)) layer += fmt::format(R"(, "at": {})", pair(0.5f));
    if (chance(40)) layer += fmt::format(R"(, "box": {})", chance(20) ? "[0, 0]" : pair(1));
    if (chance(40)) layer += fmt::format(R"(, "radius": {})", spread(0, 0.5f));
    if (chance(60)) layer += fmt::format(R"(, "heading": {})", spread(-200, 200));
    if (count > 0 && chance(25)) layer += R"(, "even": true)";
    if (chance(70)) layer += fmt::format(R"(, "speed": {})", spread(0, 6));
    if (chance(40)) layer += fmt::format(R"(, "gravity": {})", pair(12));
    if (chance(50)) layer += fmt::format(R"(, "drag": {})", chance(80) ? number(0.5f, 6) : -1.f);
    if (chance(25)) layer += fmt::format(R"(, "orbit": {})", spread(-300, 300));
    if (chance(20)) layer += fmt::format(R"(, "flatten": {})", number(0.2f, 1.5f));
    if (chance(20)) layer += R"(, "trail": true)";
    if (chance(70)) layer += fmt::format(R"(, "size": {})", spread(0.05f, 1.5f));
    if (chance(25)) layer += fmt::format(R"(, "aspect": {})", number(0.3f, 3));
    if (chance(25)) layer += fmt::format(R"(, "pivot": [{}, {}])", number(0, 1), number(0, 1));
    if (chance(40)) layer += fmt::format(R"(, "angle": {})", spread(-180, 180));
    if (chance(30)) layer += fmt::format(R"(, "spin": {})", spread(-600, 600));
    if (chance(35)) layer += R"(, "align": true)";
    for (const char* key : {"grow", "growX", "growY", "fade"}) {
      if (chance(40)) layer += fmt::format(R"(, "{}": {})", key, list(0, 1.3f));
    }
    if (chance(50)) {
      layer += R"(, "colours": [)";
      for (int c = random.Range(1, 4); c > 0; --c) {
        layer += fmt::format(R"("#{:06x}"{})", random.Range(0, 0x1000000), c > 1 ? ", " : "");
      }
      layer += "]";
    }
    if (chance(30)) layer += R"(, "additive": true)";
    layers += fmt::format("{}{{{}}}", layers.empty() ? "" : ", ", layer);
  }
  return fmt::format(R"({{"loop": {}, "layers": [{}]}})", loop, layers);
}

void ParticlesTest::WriteRandomEffects(Random& random, int count) {
  WriteAsset("art/bar.svg", R"(<svg width="16" height="4"><rect width="16" height="4"/></svg>)");
  WriteAsset("art/tall.svg", R"(<svg width="4" height="12"><rect width="4" height="12"/></svg>)");
  std::string effects;
  for (int i = 0; i < count; ++i) {
    effects += fmt::format(R"({}"e{}": {})", i == 0 ? "" : ", ", i, RandomEffect(random));
  }
  WriteAsset("effects/random.json", "{" + effects + "}");
}

TEST_F(ParticlesTest, TheQuickWayDrawsEveryParticleAsThePlainWayDoes) {
  // Seeded effects of every kind, in the world and on a canvas, moving, tinted, flashing and
  // grey, some reaching past the screen's edges, and at times crowded enough to be thinned. Each
  // picture is made by the draw that first needs it, so that where it lands in the atlas does not
  // hang on when a worker gets to it, and both ways find the same rasters made.
  HeldWorkers held;
  Random random(11);
  constexpr int kEffects = 48;
  WriteRandomEffects(random, kEffects);
  Node& sheet = node.AddChild("sheet");
  sheet.Add<Canvas>();
  std::vector<Node*> movers;
  const auto add = [&](int effect, bool onCanvas) {
    Node& holder = (onCanvas ? sheet : node).AddChild("holder");
    holder.SetPosition(onCanvas ? Vec2{random.Range(-6.f, 6.f), random.Range(-10.f, 10.f)}
                                : Vec2{random.Range(-7.f, 7.f), random.Range(-11.f, 11.f)});
    Particles& particles = holder.Add<Particles>(fmt::format("random/e{}", effect));
    if (random.Chance(30))
      particles.SetTint({random.Range(0.f, 1.f), 1, 0.5f, random.Range(0.f, 1.f)});
    if (random.Chance(10)) particles.SetFlash(random.Range(0.f, 1.f));
    if (random.Chance(10)) particles.SetGrey(true);
    if (random.Chance(30)) movers.push_back(&holder);
  };
  for (int i = 0; i < kEffects; ++i) add(i, random.Chance(30));

  const auto drawn = [](bool plainly) {
    Particles::SetDrawnPlainly(plainly);
    const DrawList& list = Renderer::Current().Draw();
    return std::pair{std::vector<Vertex>(list.vertices.begin(), list.vertices.end()),
                     std::vector<Batch>(list.batches)};
  };
  std::size_t most = 0;
  for (int frame = 0; frame < 90; ++frame) {
    if (frame == 30) {
      // A volley of many more, which the crowd thins.
      for (int i = 0; i < 150; ++i) add(random.Range(0, kEffects), random.Chance(20));
    }
    for (Node* mover : movers) mover->SetPosition(mover->Position() + Vec2{0.05f, -0.03f});
    engine.Step(1 / 60.f);
    // Every frame is stepped and drawn the quick way, which leaves out the effects that show
    // nothing. Now and then the plain way draws the same frame again with all of them back, so a
    // wrong skip is caught however many frames ago it began.
    const auto [quick, quickBatches] = drawn(false);
    if (frame % 5 != 4 && !random.Chance(15)) continue;
    const auto [plain, plainBatches] = drawn(true);
    Particles::SetDrawnPlainly(false);
    most = std::max(most, plain.size());
    ASSERT_EQ(quick.size(), plain.size()) << "frame " << frame;
    ASSERT_EQ(std::memcmp(quick.data(), plain.data(), plain.size() * sizeof(Vertex)), 0)
        << "frame " << frame;
    ASSERT_EQ(quickBatches.size(), plainBatches.size()) << "frame " << frame;
    for (std::size_t i = 0; i < plainBatches.size(); ++i) {
      EXPECT_EQ(quickBatches[i].texture, plainBatches[i].texture);
      EXPECT_EQ(quickBatches[i].vertexCount, plainBatches[i].vertexCount);
    }
  }
  Particles::SetDrawnPlainly(false);
  // Enough drawn to mean something. no more than the crowd lets through.
  EXPECT_GT(most, 4u * 400);
}

TEST_F(ParticlesTest, EffectsThatShowNothingDrawTheSameFramesWhenLeftOutOfTheDrawing) {
  // An effect whose particles have all gone, or that the crowd thins away whole, is left out of
  // the drawing until it has more to show. The same seeded scene is played the plain way, with
  // every effect drawn in every frame, and then the quick way, and each frame must be the same:
  // effects stop, clear, play again, are switched off and on, faded out and in, made to play
  // another effect or joined by another on their node, copied, moved on by hand, and a volley
  // crowds them. A frame that the renderer draws again, once the pictures that it lacked are made,
  // counts its particles once for the crowd.
  HeldWorkers held;
  constexpr int kEffects = 24;
  Random effectsRandom(5);
  WriteRandomEffects(effectsRandom, kEffects);
  const auto play = [&](bool plainly) {
    Particles::SetDrawnPlainly(plainly);
    // Each frame's crowd goes by the count of the last: both begin after the same few.
    Node& few = node.AddChild("few");
    few.Add<Particles>("fire/spray");
    for (int frame = 0; frame < 2; ++frame) {
      engine.Step(1 / 60.f);
      Renderer::Current().Draw();
    }
    few.Destroy();
    Random::Looks() = Random(3);
    Random random(7);
    Node& scene = node.AddChild("scene");
    std::vector<Particles*> all;
    const auto add = [&] {
      Node& holder = scene.AddChild("holder");
      holder.SetPosition({random.Range(-6.f, 6.f), random.Range(-10.f, 10.f)});
      all.push_back(&holder.Add<Particles>(fmt::format("random/e{}", random.Range(0, kEffects))));
    };
    for (int i = 0; i < 40; ++i) add();
    std::vector<std::vector<float>> frames;
    for (int frame = 0; frame < 120; ++frame) {
      if (frame == 40) {
        for (int i = 0; i < 200; ++i) add();
      }
      for (Particles* particles : std::vector(all)) {
        Node& holder = particles->GetNode();
        switch (random.Range(0, 100)) {
          case 0:
            particles->Stop();
            break;
          case 1:
            particles->Clear();
            break;
          case 2:
          case 3:
            particles->Play();
            break;
          case 4:
            holder.SetActive(!holder.IsActiveSelf());
            break;
          case 5:
            particles->SetAlpha(particles->Alpha() > 0 ? 0.f : 1.f);
            break;
          case 6:
            particles->SetEffect(fmt::format("random/e{}", random.Range(0, kEffects)));
            break;
          case 7:
            if (holder.DrawableCount() == 1) {
              all.push_back(
                  &holder.Add<Particles>(fmt::format("random/e{}", random.Range(0, kEffects)), 1));
            }
            break;
          case 8:
            particles->Advance(random.Range(0.f, 0.1f));
            break;
          case 9:
            // A copy of a playing one, whose first particles may need pictures not yet made.
            all.push_back(holder.Clone(&scene).Get<Particles>());
            break;
          default:
            break;
        }
      }
      engine.Step(1 / 60.f);
      std::vector<float>& drawn = frames.emplace_back();
      for (const Vertex& corner : Renderer::Current().Draw().vertices) {
        drawn.insert(drawn.end(), {corner.x, corner.y});
        drawn.push_back(std::bit_cast<float>(corner.colour));
      }
    }
    scene.Destroy();
    return frames;
  };
  const auto plain = play(true);
  const auto quick = play(false);
  Particles::SetDrawnPlainly(false);
  std::size_t most = 0;
  for (std::size_t frame = 0; frame < plain.size(); ++frame) {
    most = std::max(most, plain[frame].size());
    ASSERT_EQ(quick[frame].size(), plain[frame].size()) << "frame " << frame;
    ASSERT_EQ(std::memcmp(quick[frame].data(), plain[frame].data(), plain[frame].size() * 4), 0)
        << "frame " << frame;
  }
  // Enough drawn to mean something.
  EXPECT_GT(most, 4u * 1000);
}

TEST_F(ParticlesTest, RefusesAMissingEffectOrPicture) {
  EXPECT_THROW(Particles("fire/gone"), BadDocument);
  EXPECT_THROW(Particles("fire/broken"), BadDocument);
}

}  // namespace
}  // namespace vantor

/*
 * Draws random bands twice, once with DrawBand and once as an equal mesh with DrawMesh, and
 * requires the same vertices bit for bit. Each way has its own list, batcher, atlas and painter,
 * and both painters get the same state and cut before drawing. A second test checks that bands
 * with too little data write nothing.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <vector>

#include "engine/math/random.h"
#include "engine/render/atlas.h"
#include "engine/render/batcher.h"
#include "engine/render/painter.h"

namespace vantor {

/// A painter of its own, drawing into a list of its own, in a state that a test sets.
class PainterTest : public testing::Test {
 protected:
  // The order of the members matters: they are built from the top down, and each one refers to
  // those above it.
  struct Canvas {
    DrawList list;
    Batcher batcher{list};
    Atlas atlas{list};
    Painter painter{batcher, atlas};
  };

  // TEST_F makes each test a subclass, and friendship is not inherited, so tests reach the state
  // through this function.
  static Painter::State& StateOf(Painter& painter) { return painter.state; }
};

namespace {

// Stricter than comparing with ==, which takes 0 and -0 for the same.
bool SameBits(const Vertex& one, const Vertex& other) {
  return std::memcmp(&one, &other, sizeof one) == 0;
}

TEST_F(PainterTest, ABandDrawsWhatTheMeshOfItsCornersWould) {
  // Random bands in random spaces, clips and cuts, with flashes and fades: what the band writes
  // must be what a mesh of the same corners writes, to the last bit.
  Random random(11);
  Canvas band;
  Canvas mesh;
  std::vector<Vec2> corners;
  std::vector<Colour> spine;
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;
  const auto anyColour = [&] {
    return Colour{random.Range(0.f, 1.f), random.Range(0.f, 1.f), random.Range(0.f, 1.f),
                  random.Chance(10) ? 0.f : random.Range(0.f, 1.f)};
  };
  for (int trial = 0; trial < 2000; ++trial) {
    const auto sections = static_cast<std::size_t>(random.Range(2, 7));
    corners.clear();
    spine.clear();
    // A section is three corners: edge, spine, edge. Two sections make six corners, of which 1 and
    // 4 lie on the spine and take spine[0] and spine[1].
    for (std::size_t i = 0; i < 3 * sections; ++i) {
      corners.push_back({random.Range(-2.f, 12.f), random.Range(-2.f, 12.f)});
    }
    for (std::size_t i = 0; i < sections; ++i) spine.push_back(anyColour());
    const Colour edge = random.Chance(80) ? kWhite.WithAlpha(0) : anyColour();
    Paint paint{.colour = anyColour(),
                .blend = random.Chance(30) ? Blend::Additive : Blend::Normal,
                .flash = random.Chance(70) ? 0.f : random.Range(0.f, 1.2f)};

    Painter::State state;
    state.toScreen = Affine::Of({random.Range(-5.f, 5.f), random.Range(-5.f, 5.f)},
                                random.Chance(50) ? 0.f : random.Range(0.f, 360.f),
                                {random.Range(0.5f, 3.f), random.Range(0.5f, 3.f)});
    // The wide clip leaves bands whole: a corner at (12, 12) is about 17 from the origin, at most
    // 51 once scaled by 3, and the shift adds about 7. The narrow one often cuts them.
    state.clip = random.Chance(50) ? Rect{{-100, -100}, {100, 100}}
                                   : Rect{{random.Range(-5.f, 5.f), random.Range(-5.f, 5.f)},
                                          {random.Range(5.f, 30.f), random.Range(5.f, 30.f)}};
    state.alpha = random.Chance(80) ? 1.f : random.Range(0.f, 1.f);
    StateOf(band.painter) = state;
    StateOf(mesh.painter) = state;
    if (random.Chance(20)) {
      const Vec2 point{random.Range(0.f, 10.f), random.Range(0.f, 10.f)};
      const Vec2 inward{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
      band.painter.Cut(point, inward);
      mesh.painter.Cut(point, inward);
    }

    band.painter.DrawBand(corners, spine, edge, paint);
    vertices.clear();
    indices.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      vertices.push_back({corners[i], {}, i % 3 == 1 ? spine[i / 3] : edge});
    }
    // Neighbouring sections share a stretch, so three sections give two, starting at corners 0 and
    // 3.
    for (std::size_t stretch = 0; stretch + 1 < sections; ++stretch) {
      for (const int corner : Painter::kBandStretch) {
        indices.push_back(static_cast<int>(3 * stretch) + corner);
      }
    }
    mesh.painter.DrawMesh({}, {}, vertices, indices, paint);

    // The lists are not emptied between trials, so the sizes compared are running totals.
    ASSERT_EQ(band.list.vertices.size(), mesh.list.vertices.size()) << "trial " << trial;
    for (std::size_t i = 0; i < band.list.vertices.size(); ++i) {
      ASSERT_TRUE(SameBits(band.list.vertices[i], mesh.list.vertices[i]))
          << "trial " << trial << ", corner " << i;
    }
    ASSERT_EQ(band.list.batches.size(), mesh.list.batches.size());
  }
  // Some were cut and some went in whole.
  EXPECT_GT(band.list.vertices.size(), 2000u * 12);
}

TEST_F(PainterTest, ABandOfTooFewSectionsOrCornersDrawsNothing) {
  Canvas band;
  StateOf(band.painter).clip = {{-100, -100}, {100, 100}};
  const std::vector<Vec2> corners(6, Vec2{1, 1});
  const std::vector<Colour> spine(2, kWhite);
  // One section has no neighbour to stretch to. The next call has two sections but five corners
  // where six are needed.
  band.painter.DrawBand(std::span(corners).first(3), std::span(spine).first(1), kWhite);
  band.painter.DrawBand(std::span(corners).first(5), spine, kWhite);
  EXPECT_TRUE(band.list.vertices.empty());
  EXPECT_TRUE(band.list.batches.empty());
}

}  // namespace
}  // namespace vantor

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>

#include "engine/math/random.h"
#include "engine/render/batcher.h"

namespace vantor {
namespace {

constexpr Rect kPicture{{-1, -2}, {3, 1}};

Painter::State StateWithin(const Rect& clip) {
  Painter::State state;
  state.clip = clip;
  return state;
}

using Triangle = std::array<Vertex, 3>;

/// Everything that the list draws, batch after batch, as a display reads it.
std::vector<Triangle> Drawn(const DrawList& list) {
  std::vector<Triangle> drawn;
  std::vector<int> quads;  // shared by batches of every size, as a display keeps it
  std::vector<int> mixed;
  for (const Batch& batch : list.batches) {
    const std::span<const int> triangles = TrianglesOf(list, batch, quads, mixed);
    EXPECT_EQ(triangles.size() % 3, 0u);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
      Triangle& triangle = drawn.emplace_back();
      for (std::size_t k = 0; k < 3; ++k) {
        const auto corner = static_cast<std::size_t>(triangles[i + k]);
        EXPECT_LT(corner, batch.vertexCount);
        triangle[k] = list.vertices[batch.firstVertex + corner];
      }
    }
  }
  return drawn;
}

bool Same(const Vertex& a, const Vertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool Same(const Triangle& a, const Triangle& b) {
  return Same(a[0], b[0]) && Same(a[1], b[1]) && Same(a[2], b[2]);
}

float AreaOf(const Triangle& t) {
  return std::abs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x)) /
         2;
}

std::size_t CountedVertices(const DrawList& list) {
  std::size_t counted = 0;
  for (const Batch& batch : list.batches) {
    EXPECT_EQ(batch.firstVertex, counted);
    counted += batch.vertexCount;
  }
  return counted;
}

TEST(ScreenQuad, UprightTurnedAndMirroredPlacementsLandOnTheirCornersExactly) {
  for (const Affine& toScreen :
       {Affine::Of({540.3f, 960.7f}, 0, {108.1f, -108.1f}), Affine::Of({10, 20}, 0, {-2.5f, 3}),
        Affine::Of({7, -3}, 33, {1.5f, 0.75f}), Affine::Of({0, 0}, 180, {1, 1})}) {
    const ScreenQuad quad(toScreen, kPicture);
    EXPECT_EQ(quad.a, toScreen.Point(kPicture.min));
    EXPECT_EQ(quad.b, toScreen.Point({kPicture.max.x, kPicture.min.y}));
    EXPECT_EQ(quad.c, toScreen.Point(kPicture.max));
    EXPECT_EQ(quad.d, toScreen.Point({kPicture.min.x, kPicture.max.y}));
    for (const Vec2& corner : {quad.a, quad.b, quad.c, quad.d}) {
      EXPECT_TRUE(quad.bounds.Contains(corner));
    }
    const Rect expected = toScreen.Bounds(kPicture);
    EXPECT_NEAR(quad.bounds.min.x, expected.min.x, 1e-3);
    EXPECT_NEAR(quad.bounds.max.y, expected.max.y, 1e-3);
    EXPECT_NEAR(quad.Area(),
                12 * std::abs(toScreen.x.x * toScreen.y.y - toScreen.x.y * toScreen.y.x), 1e-2);
  }
}

TEST(Batcher, QuadsInsideAreWholeAcrossTheClipAreCutAndOutsideAreDropped) {
  DrawList list;
  Batcher batcher(list);
  const Painter::State state = StateWithin({{0, 0}, {100, 100}});
  const Rect uv{{0.25f, 0.5f}, {0.75f, 1}};
  const Pixel colour{10, 20, 30, 40};
  const auto add = [&](TextureId texture, const Rect& rect) {
    batcher.AddQuad(texture, {Affine{}, rect}, uv, colour, state);
  };

  add(1, {{10, 10}, {20, 30}});
  ASSERT_EQ(list.vertices.size(), 4u);
  EXPECT_EQ(list.vertices[0].x, 10);
  EXPECT_EQ(list.vertices[2].y, 30);
  EXPECT_EQ(list.vertices[3].u, 0.25f);
  EXPECT_EQ(list.vertices[3].v, 1);
  EXPECT_EQ(list.vertices[3].colour, colour);
  // Drawn as two triangles that share the diagonal from the first corner.
  const std::vector<Triangle> whole = Drawn(list);
  ASSERT_EQ(whole.size(), 2u);
  EXPECT_TRUE(Same(whole[0], {list.vertices[0], list.vertices[1], list.vertices[2]}));
  EXPECT_TRUE(Same(whole[1], {list.vertices[0], list.vertices[2], list.vertices[3]}));

  add(1, {{200, 10}, {220, 30}});
  EXPECT_EQ(list.vertices.size(), 4u);

  // Half of it lies past the right edge: what is kept reaches the edge and half way across the
  // picture.
  add(1, {{90, 10}, {110, 30}});
  EXPECT_GT(list.vertices.size(), 4u);
  float furthest = 0;
  float furthestU = 0;
  for (std::size_t i = 4; i < list.vertices.size(); ++i) {
    EXPECT_TRUE(state.clip.Contains({list.vertices[i].x, list.vertices[i].y}));
    if (list.vertices[i].x > furthest) {
      furthest = list.vertices[i].x;
      furthestU = list.vertices[i].u;
    }
  }
  EXPECT_FLOAT_EQ(furthest, 100);
  EXPECT_FLOAT_EQ(furthestU, 0.5f);

  // Clips that do not meet leave one that holds nothing, not even what lies on its edges.
  const std::size_t before = list.vertices.size();
  batcher.AddQuad(1, {Affine{}, {{10, 10}, {20, 30}}}, uv, colour,
                  StateWithin({{20, 5}, {10, 40}}));
  EXPECT_EQ(list.vertices.size(), before);

  // Another texture starts a batch, and going back starts one more.
  add(2, {{10, 10}, {20, 30}});
  add(1, {{10, 10}, {20, 30}});
  ASSERT_EQ(list.batches.size(), 3u);
  EXPECT_EQ(list.batches[1].texture, 2);
  EXPECT_EQ(list.batches[1].vertexCount, 4u);
  EXPECT_EQ(CountedVertices(list), list.vertices.size());
}

TEST(Batcher, RoomForARunOfQuadsHoldsWhatAddingThemOneByOneWould) {
  const Painter::State state = StateWithin({{0, 0}, {100, 100}});
  const Affine toScreen = Affine::Of({40, 50}, 0, {2.5f, -1.5f});
  const std::array rects{Rect{{1, 2}, {3, 4}}, Rect{{-5, 0.5f}, {-4, 7}}, Rect{{0, 0}, {9, 1}}};
  const Rect uv{{0.125f, 0.25f}, {0.5f, 0.75f}};
  const auto colourOf = [](std::size_t i) { return Pixel{static_cast<std::uint8_t>(i), 2, 3, 4}; };

  DrawList one;
  Batcher oneByOne(one);
  DrawList run;
  Batcher inRoom(run);
  for (Batcher* batcher : {&oneByOne, &inRoom}) {
    batcher->AddQuad(2, {toScreen, rects[0]}, uv, {}, state);
    EXPECT_EQ(batcher->Room(1, 0), nullptr);  // nor does it start a batch
  }
  for (std::size_t i = 0; i < rects.size(); ++i) {
    oneByOne.AddQuad(1, {toScreen, rects[i]}, uv, colourOf(i), state);
  }
  Vertex* out = inRoom.Room(1, rects.size());
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const ScreenQuad quad(toScreen, rects[i]);
    ASSERT_TRUE(Batcher::Inside(quad.bounds, state));
    out = Batcher::PutQuad(out, quad, uv, colourOf(i));
  }
  EXPECT_EQ(out, run.vertices.end());

  ASSERT_EQ(run.vertices.size(), one.vertices.size());
  for (std::size_t i = 0; i < one.vertices.size(); ++i) {
    const auto fields = [](const Vertex& v) {
      return std::tuple(v.x, v.y, v.u, v.v, v.colour.r, v.colour.g, v.colour.b, v.colour.a);
    };
    EXPECT_EQ(fields(run.vertices[i]), fields(one.vertices[i])) << "vertex " << i;
  }
  ASSERT_EQ(run.batches.size(), 2u);
  EXPECT_EQ(run.batches[1].texture, 1);
  EXPECT_EQ(CountedVertices(run), run.vertices.size());

  // What reaches past the clip, or meets a cut, must go in one by one.
  EXPECT_FALSE(Batcher::Inside({{-1, 10}, {20, 30}}, state));
  Painter::State cut = state;
  cut.cutCount = 1;
  EXPECT_FALSE(Batcher::Inside({{10, 10}, {20, 30}}, cut));
}

TEST(Batcher, AnUprightQuadWrittenFromItsRectangleIsTheQuadOfItsCornersToTheLastBit) {
  // Seeded odd scales and places, mirrored ones, colours of every byte and fractions of the
  // texture: each written over a quad already there, so that no stray or missed store hides.
  Random random(7);
  const auto any = [&](float range) { return random.Range(-range, range); };
  std::array<Vertex, 3 * Batcher::kQuadCorners> fast{};
  std::array<Vertex, 3 * Batcher::kQuadCorners> plain{};
  for (int trial = 0; trial < 2000; ++trial) {
    const Vec2 scale{any(300), trial % 7 == 0 ? -any(2) : any(300)};
    const Vec2 origin{any(2000), any(2000)};
    const Rect rect{{any(50), any(50)}, {any(50), any(50)}};
    const Rect uv{{random.Range(0.f, 1.f), random.Range(0.f, 1.f)},
                  {random.Range(0.f, 1.f), random.Range(0.f, 1.f)}};
    const auto byte = [&] { return static_cast<std::uint8_t>(random.Range(0, 256)); };
    const Pixel colour{byte(), byte(), byte(), byte()};
    const ScreenQuad quad(Affine{{scale.x, 0}, {0, scale.y}, origin}, rect);
    const std::size_t at = Batcher::kQuadCorners * static_cast<std::size_t>(trial % 3);
    EXPECT_EQ(Batcher::PutUprightQuad(&fast[at], scale, origin, rect, uv, colour),
              &fast[at] + Batcher::kQuadCorners);
    Batcher::PutQuad(&plain[at], quad, uv, colour);
    ASSERT_EQ(std::memcmp(fast.data(), plain.data(), sizeof fast), 0) << "trial " << trial;
  }
}

TEST(Batcher, ACutKeepsOnlyItsSideEvenOfAQuadWhollyInsideTheClip) {
  DrawList list;
  Batcher batcher(list);
  Painter::State state = StateWithin({{0, 0}, {100, 100}});
  state.cuts[0] = {{1, 0}, 15};
  state.cutCount = 1;
  batcher.AddQuad(1, {Affine{}, {{10, 10}, {20, 30}}}, {{0, 0}, {1, 1}}, {}, state);
  ASSERT_FALSE(list.vertices.empty());
  for (const Vertex& vertex : list.vertices) EXPECT_GE(vertex.x, 15);
  EXPECT_EQ(CountedVertices(list), list.vertices.size());
}

TEST(Batcher, TrianglesGoInWholeUnlessACornerIsOutside) {
  DrawList list;
  Batcher batcher(list);
  const Painter::State state = StateWithin({{0, 0}, {100, 100}});
  const auto corner = [](float x, float y) { return Vertex{x, y, {1, 2, 3, 4}, x / 100, y / 100}; };
  const std::array inside{corner(10, 10), corner(50, 10), corner(50, 50), corner(10, 50)};
  const std::array indices{0, 2, 3, 0, 1, 2, 1};  // a stray index is not a triangle
  batcher.AddTriangles(3, inside, indices, state);
  // Too few indices for a triangle add nothing, and leave the batch open for what follows.
  batcher.AddTriangles(4, inside, std::span(indices).first(2), state);
  // Each corner once, and the triangles as they were given.
  EXPECT_EQ(list.vertices.size(), 4u);
  const std::vector<Triangle> whole = Drawn(list);
  ASSERT_EQ(whole.size(), 2u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_TRUE(Same(whole[i / 3][i % 3], inside[static_cast<std::size_t>(indices[i])]));
  }

  // One corner pokes out: its triangle is cut at the edge, and the other is kept as it is.
  std::array across = inside;
  across[1] = corner(150, 10);
  batcher.AddTriangles(3, across, indices, state);
  const std::vector<Triangle> drawn = Drawn(list);
  ASSERT_GT(drawn.size(), 4u);
  EXPECT_TRUE(Same(drawn[2], {across[0], across[2], across[3]}));
  float area = 0;
  for (std::size_t i = 3; i < drawn.size(); ++i) {
    for (const Vertex& v : drawn[i]) EXPECT_LE(v.x, 100);
    area += AreaOf(drawn[i]);
  }
  // What is left of (10, 10), (150, 10), (50, 50) once (100, 10), (150, 10), (100, 30) is cut.
  EXPECT_NEAR(area, 140 * 40 / 2.f - 50 * 20 / 2.f, 1e-2);
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(CountedVertices(list), list.vertices.size());
}

TEST(Batcher, APolygonIsItsFanOfTrianglesTwoToAQuad) {
  const Painter::State state = StateWithin({{0, 0}, {100, 100}});
  for (const std::size_t count : {3u, 4u, 5u, 6u, 8u}) {
    SCOPED_TRACE(count);
    std::vector<Vertex> corners;
    for (std::size_t i = 0; i < count; ++i) {
      const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
      const auto byte = static_cast<std::uint8_t>(30 * i);
      corners.push_back(
          {50 + 40 * std::cos(angle), 50 + 40 * std::sin(angle), {byte, 1, 2, 3}, 0.5f, 0.25f});
    }
    // After a quad of another texture and one of its own, and before another of its own, so that
    // the quads around it are drawn from the right corners too.
    DrawList list;
    Batcher batcher(list);
    const auto quad = [&](TextureId texture, const Rect& rect) {
      DrawList alone;
      Batcher(alone).AddQuad(texture, {Affine{}, rect}, {}, {}, state);
      batcher.AddQuad(texture, {Affine{}, rect}, {}, {}, state);
      return Drawn(alone);
    };
    std::vector<Triangle> expected = quad(2, {{1, 1}, {2, 2}});
    const std::vector<Triangle> before = quad(1, {{2, 2}, {3, 4}});
    expected.insert(expected.end(), before.begin(), before.end());
    batcher.AddConvex(1, corners, state);
    for (std::size_t i = 2; i < count; ++i) {
      expected.push_back({corners[0], corners[i - 1], corners[i]});
    }
    const std::vector<Triangle> after = quad(1, {{3, 3}, {4, 5}});
    expected.insert(expected.end(), after.begin(), after.end());

    const std::vector<Triangle> drawn = Drawn(list);
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_TRUE(Same(drawn[i], expected[i])) << i;
    // An even count pairs its triangles into quads; an odd one lists them, each corner once.
    EXPECT_EQ(list.vertices.size(), 12 + (count % 2 == 0 ? 2 * (count - 2) : count));
    EXPECT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(CountedVertices(list), list.vertices.size());
  }
}

TEST(Batcher, AQuadCutAcrossACornerOfTheClipKeepsJustThePartInside) {
  // The clip alone leaves four corners of it; a slanted cut across the corner that is left, five.
  for (const Rect& rect : {Rect{{80, 80}, {120, 110}}, Rect{{80, 20}, {120, 50}}}) {
    for (const bool cut : {false, true}) {
      DrawList list;
      Batcher batcher(list);
      Painter::State state = StateWithin({{0, 0}, {100, 100}});
      const Rect kept = rect.Intersection(state.clip);
      // Everything where x + y is at least `line` is kept.
      const float line = kept.min.x + kept.min.y + 10;
      if (cut) {
        state.cuts[0] = {glm::normalize(Vec2{1, 1}), line / std::sqrt(2.f)};
        state.cutCount = 1;
      }
      batcher.AddQuad(1, {Affine{}, rect}, {{0, 0}, {1, 1}}, {}, state);
      float area = 0;
      for (const Triangle& triangle : Drawn(list)) {
        area += AreaOf(triangle);
        for (const Vertex& v : triangle) {
          EXPECT_TRUE(state.clip.Contains({v.x, v.y}));
          if (cut) {
            EXPECT_GE(v.x + v.y, line - 1e-3f);
          }
        }
      }
      const float whole = (kept.max.x - kept.min.x) * (kept.max.y - kept.min.y);
      EXPECT_NEAR(area, cut ? whole - 10 * 10 / 2.f : whole, 0.05f) << rect.min.y << " " << cut;
      EXPECT_EQ(list.vertices.size(), cut ? 5u : 4u);
    }
  }
}

TEST(Batcher, CornersWrittenBeforeTheListGrowsAreKeptAndAClearedListStartsAgain) {
  DrawList list;
  Batcher batcher(list);
  const Painter::State state = StateWithin({{0, 0}, {10000, 10000}});
  for (int i = 0; i < 5000; ++i) {
    const auto at = static_cast<float>(i);
    batcher.AddQuad(i / 1000, {Affine{}, {{at, 1}, {at + 1, 2}}}, {}, {}, state);
  }
  ASSERT_EQ(list.vertices.size(), 20000u);
  EXPECT_EQ(list.batches.size(), 5u);
  EXPECT_EQ(CountedVertices(list), list.vertices.size());
  for (int i = 0; i < 5000; i += 499) {
    EXPECT_EQ(list.vertices[static_cast<std::size_t>(4 * i + 2)].x, static_cast<float>(i + 1));
  }

  list.vertices.clear();
  list.batches.clear();
  batcher.AddQuad(7, {Affine{}, {{3, 1}, {4, 2}}}, {}, {}, state);
  EXPECT_EQ(list.vertices.size(), 4u);
  EXPECT_EQ(list.vertices.back().x, 3);
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(list.batches[0].texture, 7);
}

TEST(Premultiplied, ChannelsAreScaledByAlphaRoundedAndHeldWithinAByte) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    Colour colour;
    Blend blend;
    Pixel pixel;
  };
  for (const auto& [colour, blend, pixel] : {
           Case{{1, 0.5f, 0, 1}, Blend::Normal, {255, 128, 0, 255}},
           Case{{1, 0.5f, 0.4f, 0.5f}, Blend::Normal, {128, 64, 51, 128}},
           Case{{1, 1, 1, 0.5f}, Blend::Additive, {128, 128, 128, 0}},
           Case{{2, -1, 0.5f, 3}, Blend::Normal, {255, 0, 128, 255}},
           Case{{1, 1, 1, -0.5f}, Blend::Normal, {0, 0, 0, 0}},
           Case{{kNaN, 1, 1, 1}, Blend::Normal, {0, 255, 255, 255}},
           Case{{1, 1, 1, 0.001f}, Blend::Normal, {0, 0, 0, 0}},
           Case{{1, 1, 1, 0.002f}, Blend::Normal, {1, 1, 1, 1}},
       }) {
    EXPECT_EQ(Premultiplied(colour, blend), pixel) << colour.r << " " << colour.a;
    EXPECT_EQ(PremultipliedByChannel(colour, blend), pixel) << colour.r << " " << colour.a;
  }
}

TEST(Premultiplied, AllChannelsAtOnceGiveWhatEachChannelAloneGives) {
  // Random colours in and well beyond a byte's range, with the odd one that is not a number or is
  // infinite, and either blend.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  Random random(3);
  const auto channel = [&] {
    switch (random.Range(0, 12)) {
      case 0:
        return kNaN;
      case 1:
        return random.Chance(50) ? kInfinity : -kInfinity;
      case 2:
        return random.Chance(50) ? 0.f : -0.f;
      case 3:
        return random.Range(-3.f, 3.f);
      case 4:
        // Where rounding turns from one byte to the next.
        return (static_cast<float>(random.Range(0, 256)) + 0.5f) / 255;
      default:
        return random.Range(0.f, 1.f);
    }
  };
  for (int i = 0; i < 200000; ++i) {
    const Colour colour{channel(), channel(), channel(), random.Chance(20) ? 1.f : channel()};
    const Blend blend = random.Chance(30) ? Blend::Additive : Blend::Normal;
    const Pixel together = Premultiplied(colour, blend);
    const Pixel alone = PremultipliedByChannel(colour, blend);
    ASSERT_EQ(together, alone) << colour.r << " " << colour.g << " " << colour.b << " " << colour.a;
  }
}

}  // namespace
}  // namespace vantor

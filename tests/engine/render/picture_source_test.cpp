#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "engine/assets/workers.h"
#include "engine/math/random.h"
#include "engine/render/picture_source.h"
#include "render_fixture.h"

namespace vantor {

/// Reaches into a source, to compare what it keeps of the frame with a search afresh.
class PictureSourceProbe : public RenderFixture {
 protected:
  using Look = PictureSource::Look;

  /// As asked of a source that remembers nothing of what it found.
  static const Raster& Afresh(PictureSource& source, Atlas& atlas, float areaScale, Look look,
                              float opacity) {
    source.recent = {};
    return source.RasterFor(atlas, areaScale, look, opacity);
  }
  /// Whether a search at that level would find a raster already made, as one warmed must.
  static bool HasNear(PictureSource& source, Atlas& atlas, float areaScale, Look look) {
    const int level = std::clamp(LevelFor(areaScale), source.lowestLevel, source.highestLevel);
    for (const int candidate : {level, level + 1}) {
      if (atlas.Find(source.rasters, PictureSource::KeyOf(candidate, look))) return true;
    }
    return false;
  }
  static bool SameAsks(const PictureSource& one, const PictureSource& other) {
    for (std::size_t look = 0; look < one.asked.size(); ++look) {
      const auto& a = one.asked[look];
      const auto& b = other.asked[look];
      if (a.frame != b.frame || a.levels != b.levels || a.before != b.before ||
          a.earlier != b.earlier) {
        return false;
      }
    }
    return true;
  }
};

namespace {

bool SameRaster(const Raster& one, const Raster& other) {
  return one.texture == other.texture && one.uv.min == other.uv.min && one.uv.max == other.uv.max &&
         one.covers.min == other.covers.min && one.covers.max == other.covers.max;
}

TEST_F(PictureSourceProbe, WhatAFrameFindsAgainIsWhatASearchAfreshFinds) {
  // Two sources of one picture, each with an atlas of its own, asked the same things over random
  // frames, densities, sizes, looks and warm-ups: one remembers what it found, the other searches
  // each time. They must give the same rasters and note the same asks.
  const auto file = FindAssetDirectory() / "art" / "ui" / "kit" / "circle.svg";
  PictureSource remembering("circle", file, "");
  PictureSource searching("circle", file, "");
  DrawList rememberingList;
  DrawList searchingList;
  Atlas rememberingAtlas(rememberingList);
  Atlas searchingAtlas(searchingList);
  // Nothing made aside is ever taken, so that the two stay in step.
  HeldWorkers held;
  std::vector<ErrandWatch> made;

  Random random(5);
  const auto anyScale = [&] { return std::exp2(random.Range(-8.f, 1.f)); };
  const auto anyLook = [&] { return static_cast<Look>(random.Range(0, 3)); };
  int asks = 0;
  // Warming notes no asks, and finds what is made: between frames, or within one.
  const auto warm = [&](const std::vector<std::pair<float, Look>>& sizes) {
    rememberingAtlas.BeginWarming(made);
    searchingAtlas.BeginWarming(made);
    for (int i = random.Range(1, 10); i > 0; --i) {
      const auto [scale, look] = random.Pick(sizes);
      if (!HasNear(remembering, rememberingAtlas, scale, look)) continue;
      const Raster& kept = remembering.RasterFor(rememberingAtlas, scale, look, 1);
      const Raster& afresh = Afresh(searching, searchingAtlas, scale, look, 1);
      EXPECT_TRUE(SameRaster(kept, afresh)) << "warming";
      EXPECT_TRUE(SameAsks(remembering, searching)) << "warming";
    }
    rememberingAtlas.EndWarming();
    searchingAtlas.EndWarming();
  };
  for (int frame = 0; frame < 150; ++frame) {
    const float density = random.Chance(85) ? 1.f : 1.5f;
    rememberingAtlas.BeginFrame(density);
    searchingAtlas.BeginFrame(density);
    // What is missing is made at once.
    rememberingAtlas.AwaitGathered();
    searchingAtlas.AwaitGathered();
    // A few sizes, asked again and again, as a crowd of particles asks.
    std::vector<std::pair<float, Look>> sizes;
    for (int i = random.Range(1, 7); i > 0; --i) sizes.emplace_back(anyScale(), anyLook());
    if (random.Chance(10)) warm(sizes);
    for (int i = random.Range(1, 40); i > 0; --i) {
      const auto [scale, look] = random.Pick(sizes);
      const float opacity = random.Range(0.f, 1.f);
      const Raster& kept = remembering.RasterFor(rememberingAtlas, scale, look, opacity);
      const Raster& afresh = Afresh(searching, searchingAtlas, scale, look, opacity);
      ASSERT_TRUE(SameRaster(kept, afresh)) << "frame " << frame << ", ask " << i;
      ASSERT_TRUE(SameAsks(remembering, searching)) << "frame " << frame << ", ask " << i;
      ++asks;
    }
    if (random.Chance(30)) warm(sizes);
  }
  EXPECT_GT(asks, 2000);
  EXPECT_EQ(rememberingList.textureChanges.size(), searchingList.textureChanges.size());
}

}  // namespace
}  // namespace vantor

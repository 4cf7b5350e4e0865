#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "engine/render/atlas.h"
#include "engine/render/picture.h"

namespace vantor {

/// What a `Picture` names: an SVG file or one of its groups, and the rasters made of it so far.
struct PictureSource {
  enum class Look { Plain, Grey, White, Count };

  /// Reads its size and borders. Throws the reason if the file or the group is no good.
  PictureSource(std::string name, std::filesystem::path file, std::string group);

  /// A raster that is sharp at `areaScale` times its natural area. What it covers is a fraction of
  /// the picture: all of it, unless this is a group.
  const Raster& RasterFor(Atlas& atlas, float areaScale, Look look);

  std::string name;
  Vec2 size;
  Borders borders;

 private:
  const Raster& RasterAt(Atlas& atlas, int level, Look look);
  /// Sets a thread to it, and gives nothing until that has finished.
  std::optional<Bitmap> RasteriseAside(float scale);
  Bitmap Rasterise(float scale) const;

  std::filesystem::path file;
  std::string group;
  int lowestLevel = 0;
  int highestLevel = 0;
  RasterSet rasters;
  float asideScale = 0;
  /// Last, so that its thread is joined before what that reads is destroyed.
  std::future<Bitmap> aside;
};

}  // namespace vantor

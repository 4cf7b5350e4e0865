#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/workers.h"
#include "engine/render/atlas.h"
#include "engine/render/picture.h"

namespace vantor {

/// What a `Picture` names: an SVG file or one of its groups, and the rasters made of it so far.
struct PictureSource {
  enum class Look { Plain, Grey, White, Count };

  /// Reads its size and borders. Throws the reason if the file or the group is no good.
  PictureSource(std::string name, std::filesystem::path file, std::string group);

  /// A raster that is sharp at `areaScale` times its natural area, or, for a window's frame, one
  /// near it while the picture is drawn faint. What it covers is a fraction of the picture: all of
  /// it, unless this is a group.
  const Raster& RasterFor(Atlas& atlas, float areaScale, Look look, float opacity);

  std::string name;
  Vec2 size;
  Borders borders;

 private:
  /// A raster ready for the atlas, as a worker makes it.
  struct Made {
    Bitmap framed;
    Rect covers;
  };

  /// One being made aside.
  struct Aside {
    int level;
    Look look;
    float scale;
    /// A frame waits for it.
    bool awaited;
    Errand<Made> made;
    /// However long it takes.
    bool patient = true;
  };

  const Raster& RasterAt(Atlas& atlas, int level, Look look, bool faint);
  /// Hands it to the workers, unless it is already with them.
  void MakeAside(Atlas& atlas, int level, Look look, bool awaited);
  /// The one being made at that level, if any.
  Aside* Being(int level, Look look);
  /// Keeps what has been made aside so far.
  void TakeAsides(Atlas& atlas);
  /// The raster closest in size to that level, of those made so far.
  const Raster* Nearest(Atlas& atlas, int level, Look look);
  const Raster& Keep(Atlas& atlas, int level, Look look, Made made);
  Made Make(float scale, Look look) const;
  Bitmap Rasterise(float scale) const;
  static float ScaleAt(const Atlas& atlas, int level);
  float PixelsAt(float scale) const;

  std::filesystem::path file;
  std::string group;
  int lowestLevel = 0;
  int highestLevel = 0;
  RasterSet rasters;
  /// Last, so that they are finished before what they read is destroyed.
  std::vector<Aside> asides;
};

}  // namespace vantor

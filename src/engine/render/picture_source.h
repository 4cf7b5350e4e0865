#pragma once

#include <array>
#include <cstdint>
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

  /// Lets go of the pictures made aside that nothing has asked for in a while, nor any frame drawn
  /// since, as those made ahead for a screen that was not shown after all. Called before each
  /// frame, it looks once a second.
  static void LetGoUnclaimed(const Atlas& atlas);
  /// How many pictures are being made aside, or have been and wait to be taken.
  static std::size_t HeldAside();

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
    /// When a frame or a warm-up last asked for it, in the engine's real time, and the last frame
    /// drawn by then.
    double askedAt = 0;
    std::int64_t askedFrame = 0;
  };

  /// The levels that frames asked of it in one look, as bits above the lowest: in the last frame
  /// that asked, and in the two frames before that one.
  struct Asked {
    std::int64_t frame = 0;
    std::uint32_t levels = 0;
    std::uint32_t before = 0;
    std::uint32_t earlier = 0;
  };

  /// The raster that a frame last found of a look at a level, kept while nothing can have changed
  /// what a search would find: pictures are drawn many times a frame at one size, as a crowd of
  /// particles.
  struct Recent {
    const Atlas* atlas = nullptr;
    std::int64_t frame = 0;
    /// The level asked for, which the raster found may lie one above.
    int level = 0;
    /// It was noted as asked for this frame; what is warmed is not.
    bool noted = false;
    const Raster* raster = nullptr;
    RasterHold hold;
  };

  /// Where a raster of that level and look is kept in `rasters`.
  static int KeyOf(int level, Look look);
  const Raster& RasterAt(Atlas& atlas, int level, Look look, bool faint);
  /// Notes that a frame asks for it at that level, as it does each time that one draws it.
  void NoteAsked(const Atlas& atlas, int level, Look look);
  /// True if the two frames before drew it at a size near this one, but not both at this one: it
  /// is passing through sizes, as a drop that grows into view.
  bool Passing(int level, Look look) const;
  std::uint32_t BitOf(int level) const;
  /// Hands it to the workers, unless it is already with them: ahead of what is made for later if
  /// it is awaited, or wanted `soon`.
  void MakeAside(Atlas& atlas, int level, Look look, bool awaited, bool soon = false);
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
  std::array<Asked, static_cast<std::size_t>(Look::Count)> asked;
  /// A few levels of each look, as a crowd of particles of several sizes asks for: by the lowest
  /// bits of the level. Forgotten whenever `rasters` changes.
  static constexpr std::size_t kRecentLevels = 4;
  static std::size_t RecentSlot(int level, Look look) {
    return static_cast<std::size_t>(look) * kRecentLevels +
           (static_cast<std::size_t>(level) & (kRecentLevels - 1));
  }
  std::array<Recent, static_cast<std::size_t>(Look::Count) * kRecentLevels> recent;
  /// Whether it is among those looked over for pictures made aside and left unclaimed.
  bool listed = false;
  /// Last, so that they are finished before what they read is destroyed.
  std::vector<Aside> asides;

  friend class PictureSourceProbe;
};

}  // namespace vantor

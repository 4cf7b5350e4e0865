#pragma once

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/geometry.h"
#include "platform/graphics/draw_list.h"

namespace vantor {

class ErrandWatch;

/// Pixels that the atlas holds, and what they stand for.
struct Raster {
  TextureId texture = 0;
  /// What its bottom left and top right corners are in that texture.
  Rect uv;
  /// Where those corners lie in the thing that it shows.
  Rect covers;
};

/// Where a raster that was found lies, so that a later frame can keep it without a search.
struct RasterHold {
  static constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);
  std::size_t cell = kNowhere;
  std::uint32_t stamp = 0;
};

/// The rasters that were made of one thing, at its several sizes and in its several looks.
class RasterSet {
  friend class Atlas;

  struct Entry {
    int key;
    std::size_t cell;
    std::uint32_t stamp;
    Raster raster;
  };
  std::vector<Entry> entries;
};

/// A raster is made at one of a ladder of sizes, each twice the area of the last; level 0 is one to
/// one. This gives the lowest that is sharp when drawn at `areaScale` times its natural area.
inline int LevelFor(float areaScale) {
  // A twentieth of enlargement cannot be seen, and keeps a pulsing thing on one level.
  constexpr float kTolerance = 0.9f;
  const auto bits = std::bit_cast<std::uint32_t>(areaScale * kTolerance);
  const int wholeLog2 = static_cast<int>(bits >> 23 & 0xff) - 127;
  return wholeLog2 + 1;
}
/// The pixels of a raster at that level, to one natural pixel's side.
float ScaleOf(int level);

/// Whether a frame waits for a large picture to be rasterised, or shows a rough one meanwhile.
enum class Finish { Final, Prompt };

/// The texture memory. Nearly everything shares one texture, so that a frame is a few batches. That
/// is split into cells, and when they are full the one drawn from longest ago is emptied. Backdrops
/// have a texture each, and give way in the same manner.
class Atlas {
 public:
  /// Its changes to the textures go to that list.
  explicit Atlas(DrawList& list) : list(list) {}

  /// At a new density it starts again from nothing.
  void BeginFrame(float newDensity, Finish newFinish = Finish::Final);
  /// Real pixels to one of the logical screen.
  float Density() const { return density; }
  Finish GetFinish() const { return finish; }

  /// None if it was never made, or has had to give way. What is found stays for this frame.
  const Raster* Find(const RasterSet& set, int key);
  /// The same, also telling where it lies; a miss leaves `hold` as it was.
  const Raster* Find(const RasterSet& set, int key, RasterHold& hold);
  /// True while what was found with `hold` has not had to give way; it then stays for this frame,
  /// as if found again.
  bool Keep(const RasterHold& hold);
  const Raster& Add(RasterSet& set, int key, const Bitmap& bitmap, const Rect& covers) {
    return AddFramed(set, key, Framed(bitmap), covers);
  }
  /// With its edge repeated a pixel further out all round, as the atlas keeps it. A worker may
  /// frame it, to spare the frame a copy.
  static Bitmap Framed(const Bitmap& bitmap);
  const Raster& AddFramed(RasterSet& set, int key, Bitmap framed, const Rect& covers);
  /// Plain white, for shapes without a picture.
  const Raster& White();
  /// A white disc that fades smoothly from its centre to nothing at its rim, for pools of light.
  const Raster& Glow();

  /// A frame is walked once to gather what it lacks. What is missing then is made side by side,
  /// each part handing over a wait for its work, and the frame is walked again.
  bool Gathering() const { return gathering; }
  void Await(std::function<void()> wait) { waits.push_back(std::move(wait)); }
  /// Ends the gathering; false if nothing was awaited, so that the first walk stands.
  bool AwaitGathered();

  /// Whether the frame waits for a new picture however long it takes, as a final frame does. A
  /// window's frame waits longer for its first few, and for the rest until a little into the
  /// frame: those that are not made by then show in a later frame.
  bool WaitsForNextPicture() {
    return finish == Finish::Final || ++picturesAwaited <= kPatientPictures;
  }
  std::chrono::steady_clock::time_point StopsWaiting() const { return begun + longestWait; }
  /// The same for its first few, which it waits for longer; a busy machine may take tens of
  /// milliseconds for one.
  std::chrono::steady_clock::time_point StopsWaitingForFirst() const {
    return begun + std::max(longestWait, kLongestPatientWait);
  }
  /// How long into its drawing a window's frame waits for the rest of its new pictures, and for its
  /// new letters. With no wait at all, what such a frame shows at once does not hang on the
  /// machine's speed.
  void SetLongestWait(std::chrono::milliseconds wait) { longestWait = wait; }
  /// How long before it stops waiting for a picture a window's frame makes it itself, if no worker
  /// has begun it by then: one takes a few milliseconds on a quiet machine, several times that on a
  /// busy one, where the workers are the ones to make it.
  std::chrono::milliseconds RoomToMake() const { return roomToMake; }
  void SetRoomToMake(std::chrono::milliseconds room) { roomToMake = room; }
  /// How long a window's frame prints its new letters at least, however late it is, so that every
  /// label comes in time.
  std::chrono::milliseconds LeastPrinting() const { return leastPrinting; }
  void SetLeastPrinting(std::chrono::milliseconds least) { leastPrinting = least; }
  /// Nothing at all, for a picture that a frame did not wait for.
  const Raster& Clear();

  /// Between frames, something not yet shown may be walked to make ahead what it will need. What
  /// it lacks is then handed to the workers, and nothing waits for it; each errand that it needs
  /// goes to `made`, to tell when all is made.
  void BeginWarming(std::vector<ErrandWatch>& made) {
    warming = gathering = true;
    watching = &made;
  }
  void EndWarming() {
    warming = gathering = false;
    watching = nullptr;
  }
  bool Warming() const { return warming; }
  /// Of the errands that what is warmed needs.
  void Watch(ErrandWatch watch);
  /// Whether any frame has been drawn with it.
  bool IsInUse() const { return frame > 0; }
  /// How many frames have been begun with it.
  std::int64_t Frame() const { return frame; }

  std::size_t TextureBytes() const;

 private:
  struct Shelf {
    int y;
    int height;
    int used;
  };

  /// What is emptied as one: a square of the shared texture, or the whole of a backdrop's.
  struct Cell {
    TextureId texture = 0;
    PixelBox box;
    std::vector<Shelf> shelves;
    /// Changes when it is emptied, which outdates every raster in it.
    std::uint32_t stamp = 0;
    std::int64_t lastFrame = 0;

    bool Take(PixelBox& place);
    void Empty();
  };

  std::size_t Place(PixelBox& place);
  std::size_t PlaceAlone(const PixelBox& place);
  void OpenSharedTexture();
  Cell* Stalest(bool shared);
  void Release(Cell& cell);

  DrawList& list;
  /// The shared ones first.
  std::vector<Cell> cells;
  RasterSet white;
  RasterSet clear;
  RasterSet glow;
  TextureId lastTexture = 0;
  std::int64_t frame = 0;
  float density = 1;
  Finish finish = Finish::Final;
  bool gathering = false;
  bool warming = false;
  std::vector<ErrandWatch>* watching = nullptr;
  /// A small screen's new pictures all show in its first frame, unless the machine is so busy that
  /// they take longer than the frame may wait.
  static constexpr int kPatientPictures = 12;
  /// From the start of the frame's drawing: with the rest of the frame, well within what a frame
  /// may take on a busy machine.
  static constexpr std::chrono::milliseconds kLongestWait{20};
  static constexpr std::chrono::milliseconds kLongestPatientWait{30};
  std::chrono::milliseconds longestWait = kLongestWait;
  /// A picture takes a few milliseconds to make on a quiet machine.
  static constexpr std::chrono::milliseconds kRoomToMake{8};
  /// Dozens of letters, side by side.
  static constexpr std::chrono::milliseconds kLeastPrinting{4};
  std::chrono::milliseconds roomToMake = kRoomToMake;
  std::chrono::milliseconds leastPrinting = kLeastPrinting;
  std::chrono::steady_clock::time_point begun;
  int picturesAwaited = 0;
  std::vector<std::function<void()>> waits;
};

// Inline, as it is asked once for every letter of every frame.
inline bool Atlas::Keep(const RasterHold& hold) {
  if (hold.cell >= cells.size()) return false;
  Cell& cell = cells[hold.cell];
  if (cell.stamp != hold.stamp) return false;
  cell.lastFrame = frame;
  return true;
}

}  // namespace vantor

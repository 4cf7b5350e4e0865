/*
 * Packs small bitmaps into the cells of one shared texture, gives large ones a texture of their
 * own, and queues each texture change on the draw list. A lookup goes through a raster set's
 * entries; on a miss the caller adds the bitmap, which is placed, written and recorded with its
 * cell's index and stamp. Emptying a cell raises its stamp, so entries that point there fail their
 * next lookup without being hunted down. Each hit or addition marks the cell with the current
 * frame, and only cells not marked in this frame may be emptied to make room.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/assets/workers.h"

namespace vantor {
namespace {

constexpr int kCellPixels = 1024;
constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr std::size_t kSharedCells = kColumns * kRows;
// About 349,525 pixels: 590 by 590 may share, while 600 by 600 gets its own texture.
constexpr int kLargestSharedArea = kCellPixels * kCellPixels / 3;
constexpr std::size_t kBudgetBytes = std::size_t{76} << 20;
constexpr TextureId kSharedTexture = 0;
// Marks a slot in the list of cells whose texture was destroyed and which may be used again.
constexpr TextureId kNoTexture = -1;
/// A raster's edge is repeated this far out, so that filtering never reads its neighbour.
constexpr int kGutterPixels = 1;
constexpr int kShelfStepPixels = 8;
/// A glow is soft all the way across, so a small raster stretches to any size unseen.
constexpr int kGlowPixels = 64;

std::size_t BytesOf(const PixelBox& box) {
  return static_cast<std::size_t>(box.width * box.height) * sizeof(Pixel);
}

}  // namespace

// The area doubles with each level, so the side grows by the square root of two: level 2 gives 2,
// level -2 gives 0.5.
float ScaleOf(int level) { return std::exp2(static_cast<float>(level) / 2); }

// Fills the first shelf that is tall enough but at most half as tall again: a height of 33 rounds
// up to 40 and accepts shelves of 40 to 60. A new shelf is not checked for width, so the box must
// be no wider than the cell. On failure the place is left as it was.
bool Atlas::Cell::Take(PixelBox& place) {
  const int height = (place.height + kShelfStepPixels - 1) / kShelfStepPixels * kShelfStepPixels;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) {
    return s.height >= height && s.height <= height * 3 / 2 && s.used + place.width <= box.width;
  });
  if (shelf == shelves.end()) {
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (y + height > box.height) return false;
    shelf = shelves.insert(shelves.end(), {y, height, 0});
  }
  place.x = box.x + shelf->used;
  place.y = box.y + shelf->y;
  shelf->used += place.width;
  return true;
}

void Atlas::Cell::Empty() {
  shelves.clear();
  ++stamp;
}

void Atlas::BeginFrame(float newDensity, Finish newFinish) {
  ++frame;
  finish = newFinish;
  gathering = true;
  begun = std::chrono::steady_clock::now();
  picturesAwaited = 0;
  if (newDensity == density) return;
  density = newDensity;
  // Shared cells are only emptied here, while textures of single pictures are destroyed.
  for (Cell& cell : cells) Release(cell);
}

const Raster* Atlas::Find(const RasterSet& set, int key) {
  RasterHold unused;
  return Find(set, key, unused);
}

const Raster* Atlas::Find(const RasterSet& set, int key, RasterHold& hold) {
  for (const RasterSet::Entry& entry : set.entries) {
    if (entry.key != key) continue;
    const RasterHold found{entry.cell, entry.stamp};
    // Adding a raster removes older entries with its key, so once this one is outdated there is no
    // other to look for.
    if (!Keep(found)) return nullptr;
    hold = found;
    return &entry.raster;
  }
  return nullptr;
}

Bitmap Atlas::Framed(const Bitmap& bitmap) {
  return bitmap.Cropped({-kGutterPixels, -kGutterPixels, bitmap.width + 2 * kGutterPixels,
                         bitmap.height + 2 * kGutterPixels});
}

// The reference points into the set's own list, so it holds only until the next addition to that
// set.
const Raster& Atlas::AddFramed(RasterSet& set, int key, Bitmap framed, const Rect& covers) {
  const Vec2 inner(framed.width - 2 * kGutterPixels, framed.height - 2 * kGutterPixels);
  PixelBox place{0, 0, framed.width, framed.height};
  const std::size_t index = Place(place);
  Cell& cell = cells[index];
  cell.lastFrame = frame;
  // Queued after placing, so that a new texture's creation comes before the write to it.
  list.textureChanges.push_back(
      {TextureChange::Kind::Write, cell.texture, place, std::move(framed)});

  const Vec2 textureSize = cell.texture == kSharedTexture
                               ? Vec2(kColumns * kCellPixels, kRows * kCellPixels)
                               : Vec2(place.width, place.height);
  const Vec2 topLeft(place.x + kGutterPixels, place.y + kGutterPixels);
  // Rows count downwards, so the bottom left corner has the larger y: a single pixel framed at 0,
  // 0 of the shared texture runs from (1/4096, 2/3072) to (2/4096, 1/3072).
  const Rect uv{(topLeft + Vec2(0, inner.y)) / textureSize,
                (topLeft + Vec2(inner.x, 0)) / textureSize};
  std::erase_if(set.entries, [key](const auto& entry) { return entry.key == key; });
  set.entries.push_back({key, index, cell.stamp, {cell.texture, uv, covers}});
  return set.entries.back().raster;
}

const Raster& Atlas::White() {
  if (const Raster* found = Find(white, 0)) return *found;
  return Add(white, 0, Bitmap(1, 1, {255, 255, 255, 255}), {{0, 0}, {1, 1}});
}

const Raster& Atlas::Clear() {
  if (const Raster* found = Find(clear, 0)) return *found;
  return Add(clear, 0, Bitmap(1, 1, {0, 0, 0, 0}), {{0, 0}, {1, 1}});
}

const Raster& Atlas::Glow() {
  if (const Raster* found = Find(glow, 0)) return *found;
  Bitmap disc(kGlowPixels, kGlowPixels);
  const float centre = kGlowPixels / 2.f;
  for (int y = 0; y < kGlowPixels; ++y) {
    for (int x = 0; x < kGlowPixels; ++x) {
      const Vec2 offset = (Vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f - centre);
      // Beyond the rim, as in the corners, the value is negative and smoothstep clamps it to zero.
      const float strength = glm::smoothstep(0.f, 1.f, 1 - glm::length(offset) / centre);
      const auto level = static_cast<std::uint8_t>(std::lround(strength * 255));
      disc.At(x, y) = {level, level, level, level};
    }
  }
  return Add(glow, 0, disc, {{0, 0}, {1, 1}});
}

void Atlas::Watch(ErrandWatch watch) {
  if (watching) watching->push_back(std::move(watch));
}

// The waits run in the order they were added, and must not add others, as that would change the
// list being walked.
bool Atlas::AwaitGathered() {
  gathering = false;
  for (const auto& wait : waits) wait();
  return !std::exchange(waits, {}).empty();
}

std::size_t Atlas::TextureBytes() const {
  std::size_t bytes = 0;
  for (const Cell& cell : cells) bytes += cell.texture == kNoTexture ? 0 : BytesOf(cell.box);
  return bytes;
}

std::size_t Atlas::Place(PixelBox& place) {
  if (cells.empty()) OpenSharedTexture();
  if (std::max(place.width, place.height) > kCellPixels ||
      place.width * place.height > kLargestSharedArea) {
    return PlaceAlone(place);
  }
  for (std::size_t index = 0; index < kSharedCells; ++index) {
    if (cells[index].Take(place)) return index;
  }
  Cell* stalest = Stalest(true);
  // Every shared cell already serves this frame, so none may be emptied.
  if (!stalest) return PlaceAlone(place);
  stalest->Empty();
  // This cannot fail: an emptied cell has room for any box that passed the size check above.
  stalest->Take(place);
  return static_cast<std::size_t>(stalest - cells.data());
}

std::size_t Atlas::PlaceAlone(const PixelBox& place) {
  // Each release lowers the total. When all that is left serves this frame, the budget is exceeded
  // rather than a picture in use destroyed.
  while (TextureBytes() + BytesOf(place) > kBudgetBytes) {
    Cell* stalest = Stalest(false);
    if (!stalest) break;
    Release(*stalest);
  }
  // Slots are reused, never erased, so the indices in entries and holds stay true. The slot keeps
  // its raised stamp, which outdates whatever pointed to its former texture.
  auto cell = std::ranges::find(cells, kNoTexture, &Cell::texture);
  if (cell == cells.end()) cell = cells.emplace(cells.end());
  cell->texture = ++lastTexture;
  cell->box = place;
  list.textureChanges.push_back({TextureChange::Kind::Create, cell->texture, place});
  return static_cast<std::size_t>(cell - cells.begin());
}

// Must run while there are no cells, since placing expects the shared ones at the first twelve
// indices.
void Atlas::OpenSharedTexture() {
  const PixelBox whole{0, 0, kColumns * kCellPixels, kRows * kCellPixels};
  list.textureChanges.push_back({TextureChange::Kind::Create, kSharedTexture, whole});
  for (int y = 0; y < whole.height; y += kCellPixels) {
    for (int x = 0; x < whole.width; x += kCellPixels) {
      cells.push_back({kSharedTexture, {x, y, kCellPixels, kCellPixels}});
    }
  }
}

Atlas::Cell* Atlas::Stalest(bool shared) {
  Cell* stalest = nullptr;
  for (Cell& cell : cells) {
    if (cell.texture == kNoTexture || (cell.texture == kSharedTexture) != shared) continue;
    // Starting from the current frame with a strict comparison leaves out cells used in it; null
    // means that none can give way.
    if (cell.lastFrame < (stalest ? stalest->lastFrame : frame)) stalest = &cell;
  }
  return stalest;
}

void Atlas::Release(Cell& cell) {
  cell.Empty();
  if (cell.texture == kSharedTexture || cell.texture == kNoTexture) return;
  list.textureChanges.push_back({TextureChange::Kind::Destroy, cell.texture});
  cell.texture = kNoTexture;
}

}  // namespace vantor

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/screen.h"

namespace vantor {

/// What the canvases, fade groups and masks on and above a node make of it.
struct Showing {
  /// In the world.
  Rect clip = kScreenInWorld;
  float alpha = 1;
  bool onCanvas = false;
  /// Its canvas takes input, and no fade group lets touches through.
  bool touchable = true;
  bool interactable = true;
};

struct ShownNode : Showing {
  Node* node = nullptr;
};

/// A drawable as the order holds it: small, as thousands are written, sorted and read each frame.
struct ShownDrawable {
  /// Its node's placement in the world, read while the walk was at the node, so that drawing needs
  /// no second look at the node.
  Affine toWorld;
  /// Its place in the order's showings: neighbours nearly always share one. See `ShowingOf`.
  std::uint32_t showing = 0;
  /// What its node's `RectSeen` said, when it is the node's lone drawable.
  bool rectSeen = false;
  Drawable* drawable = nullptr;
};
static_assert(sizeof(ShownDrawable) == 40);

/// Every active node of every enabled canvas, faded out or not, from back to front: a hit test
/// reads it backwards.
std::vector<ShownNode> ShownCanvasNodes();

/// Whether the node is measured in canvas units: it or an ancestor has a canvas, shown or not.
bool IsUnderCanvas(const Node& node);

/// The drawables in the order of drawing, as places in the list that the walk wrote in the order of
/// the tree: sorting them moves four bytes apiece.
class DrawnInOrder {
 public:
  class Iterator {
   public:
    Iterator(const ShownDrawable* entries, const std::uint32_t* place)
        : entries(entries), place(place) {}
    const ShownDrawable& operator*() const { return entries[*place]; }
    Iterator& operator++() {
      ++place;
      return *this;
    }
    bool operator==(const Iterator& other) const { return place == other.place; }

   private:
    const ShownDrawable* entries;
    const std::uint32_t* place;
  };

  DrawnInOrder(const ShownDrawable* entries, std::span<const std::uint32_t> places)
      : entries(entries), places(places) {}

  std::size_t size() const { return places.size(); }
  bool empty() const { return places.empty(); }
  const ShownDrawable& operator[](std::size_t index) const { return entries[places[index]]; }
  Iterator begin() const { return {entries, places.data()}; }
  Iterator end() const { return {entries, places.data() + places.size()}; }

 private:
  const ShownDrawable* entries;
  std::span<const std::uint32_t> places;
};

/// Works out what is drawn, and in which order. It keeps its lists from frame to frame.
class DrawOrder {
 public:
  /// The live drawables of the world and the canvases that are not faded out, from back to front.
  /// It holds until the next call.
  DrawnInOrder Collect();
  /// How the canvases, fade groups and masks above it show one of those drawables.
  const Showing& ShowingOf(const ShownDrawable& shown) const { return showings[shown.showing]; }

 private:
  /// A run of `places` that sorts as one: a drawable, a sorting group or a canvas.
  struct Run {
    /// Its sorting as one number, which orders as the sortings do and compares in one step.
    std::uint64_t key;
    std::uint32_t begin;
    std::uint32_t end;
  };
  /// How the walk shows the nodes it is at, and, once one of their drawables has been added, that
  /// showing's place in `showings`, which the rest then share without comparing.
  struct Context {
    Showing showing;
    std::uint32_t place = kUnplaced;
  };
  static constexpr std::uint32_t kUnplaced = ~std::uint32_t{0};

  void CollectWorld(Node& node, Context& above);
  /// Adds the node's live drawables that are not faded out; in the world, each as a run of its own.
  template <bool kInWorld>
  void AddDrawables(const Node& node, Context& context);
  /// Makes what was added from `begin` on a run that sorts by `key`; see `SortKey`.
  void AddRun(std::uint64_t key, std::size_t begin);
  /// Rearranges what the runs from `firstRun` on hold by their sortings, and forgets those runs.
  void Settle(std::size_t firstRun);
  /// The same, for a few runs.
  void SettleFew(std::span<Run> unsettled);
  /// The same, for many runs over a few sortings: each run is copied straight to its place.
  void SettleMany(std::span<const Run> unsettled);

  /// Writes one more drawable after those found so far.
  ShownDrawable& NextFound() {
    if (foundCount == found.size()) GrowFound();
    return found[foundCount++];
  }
  void GrowFound();

  /// In the order of the tree: the first `foundCount`. It is only ever grown, so that the thousands
  /// written each frame are written in place, without a check of room apiece beyond the count.
  std::vector<ShownDrawable> found;
  std::size_t foundCount = 0;
  /// Places in `found`: in the order of the tree, until they are settled into the order of drawing.
  /// Those of what was found since the last settling are written then.
  std::vector<std::uint32_t> places;
  std::vector<std::uint32_t> scratch;
  /// Each showing that drawables share.
  std::vector<Showing> showings;
  std::vector<Run> runs;
  /// How many of them lie outside the sorting group that is being walked.
  std::size_t sealedRuns = 0;
  /// For `SettleMany`: the sortings in use, each with a number of its own, found by a table that
  /// is open to probing; then each run's number, and where the next place of each number goes.
  std::vector<std::uint64_t> tableKeys;
  std::vector<std::uint32_t> tableNumbers;
  std::vector<std::uint64_t> keyOfNumber;
  std::vector<std::uint32_t> numberOfRun;
  std::vector<std::uint32_t> nextOfNumber;
  std::vector<std::uint32_t> byKey;
};

}  // namespace vantor

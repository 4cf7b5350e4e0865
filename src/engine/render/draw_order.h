#pragma once

#include <cstddef>
#include <cstdint>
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
  Drawable* drawable = nullptr;
};

/// Every active node of every enabled canvas, faded out or not, from back to front: a hit test
/// reads it backwards.
std::vector<ShownNode> ShownCanvasNodes();

/// Whether the node is measured in canvas units: it or an ancestor has a canvas, shown or not.
bool IsUnderCanvas(const Node& node);

/// Works out what is drawn, and in which order. It keeps its lists from frame to frame.
class DrawOrder {
 public:
  /// The live drawables of the world and the canvases that are not faded out, from back to front.
  const std::vector<ShownDrawable>& Collect();
  /// How the canvases, fade groups and masks above it show one of those drawables.
  const Showing& ShowingOf(const ShownDrawable& shown) const { return showings[shown.showing]; }

 private:
  /// A run of `found` that sorts as one: a drawable, a sorting group or a canvas.
  struct Run {
    /// Its sorting as one number, which orders as the sortings do and compares in one step.
    std::uint64_t key;
    std::uint32_t begin;
    std::uint32_t end;
  };

  void CollectWorld(Node& node, const Showing& above);
  /// Adds the node's live drawables, each as a run of its own.
  void AddDrawables(const Node& node, const Showing& showing);
  /// Adds it if it is not faded out.
  void Add(Drawable& drawable, const Node& node, const Showing& showing);
  void Push(Drawable& drawable, const Node& node, const Showing& showing);
  /// Makes what was added from `begin` on a run that sorts by `key`; see `SortKey`.
  void AddRun(std::uint64_t key, std::size_t begin);
  /// Rearranges what the runs from `firstRun` on hold by their sortings, and forgets those runs.
  void Settle(std::size_t firstRun);

  std::vector<ShownDrawable> found;
  std::vector<ShownDrawable> scratch;
  /// Each showing that a run of neighbours in the tree shares.
  std::vector<Showing> showings;
  /// For `Settle`: the keys in use, in order; where the next drawable of each goes; and the place
  /// in `keys` of each run's.
  std::vector<std::uint64_t> keys;
  std::vector<std::uint32_t> places;
  std::vector<std::uint32_t> rankOfRun;
  std::vector<Run> runs;
  /// How many of them lie outside the sorting group that is being walked.
  std::size_t sealedRuns = 0;
};

}  // namespace vantor

#include "engine/render/draw_order.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/render/canvas.h"
#include "engine/scene/scene.h"

namespace vantor {
namespace {

void ApplyFade(const FadeGroup& group, Showing& showing) {
  showing.alpha *= std::clamp(group.Alpha(), 0.f, 1.f);
  showing.touchable &= group.BlocksTouches();
  showing.interactable &= group.IsInteractable();
}

/// The parts of one node that bear on how its subtree is shown.
struct Modifiers {
  const Canvas* canvas = nullptr;
  const SortingGroup* group = nullptr;
  bool hasDrawables = false;
};

/// The roles that change how a subtree is shown, rather than add to it.
constexpr std::uint8_t kShapingRoles = RoleBit(DrawRole::Canvas) | RoleBit(DrawRole::FadeGroup) |
                                       RoleBit(DrawRole::ClipMask) |
                                       RoleBit(DrawRole::SortingGroup);

/// Applies the node's fade group and mask to `showing`, and finds the rest.
Modifiers Enter(const Node& node, Showing& showing) {
  Modifiers found;
  const std::uint8_t roles = node.DrawRoles();
  // Whether they are live is asked when they are drawn.
  found.hasDrawables = (roles & RoleBit(DrawRole::Drawable)) != 0;
  // Most nodes are plain pictures, and need no look at their components here.
  if ((roles & kShapingRoles) == 0) return found;
  for (const auto& component : node.Components()) {
    const DrawRole role = component->Role();
    if (role == DrawRole::Canvas && !component->IsRemoved()) {
      found.canvas = static_cast<const Canvas*>(component.get());
    }
    if (!component->IsLive()) continue;
    if (role == DrawRole::FadeGroup) {
      ApplyFade(static_cast<const FadeGroup&>(*component), showing);
    } else if (role == DrawRole::ClipMask) {
      showing.clip = showing.clip.Intersection(node.WorldRect());
    } else if (role == DrawRole::SortingGroup) {
      found.group = static_cast<const SortingGroup*>(component.get());
    }
  }
  return found;
}

bool IsSame(const Showing& one, const Showing& other) {
  return one.clip.min == other.clip.min && one.clip.max == other.clip.max &&
         one.alpha == other.alpha && one.onCanvas == other.onCanvas &&
         one.touchable == other.touchable && one.interactable == other.interactable;
}

template <class Visit>
void ForEachDrawable(const Node& node, Visit visit) {
  node.ForEachDrawing([&visit](Component& component) {
    if (component.IsLive()) visit(static_cast<Drawable&>(component));
  });
}

/// `visit` returns whether to go on into the node's children.
template <class Visit>
void WalkCanvasTree(Node& node, Showing showing, const Canvas& own, Visit& visit) {
  const Canvas* canvas = Enter(node, showing).canvas;
  if (canvas && canvas != &own && (canvas->OverridesSorting() || !canvas->IsLive())) return;
  if (canvas) showing.touchable &= canvas->TakesInput();
  if (!visit(node, showing)) return;
  node.ForEachActiveChild([&](Node& child) { WalkCanvasTree(child, showing, own, visit); });
}

template <class Visit>
void WalkCanvas(const Canvas& canvas, Visit visit) {
  Showing showing{.onCanvas = true};
  for (const Node* above = canvas.GetNode().Parent(); above; above = above->Parent()) {
    Enter(*above, showing);
  }
  showing.clip = kScreenInWorld;
  WalkCanvasTree(canvas.GetNode(), showing, canvas, visit);
}

}  // namespace

bool IsUnderCanvas(const Node& node) { return node.IsUnderCanvas(); }

std::vector<ShownNode> ShownCanvasNodes() {
  std::vector<ShownNode> nodes;
  for (const Canvas* canvas : Canvas::InDrawOrder()) {
    WalkCanvas(*canvas, [&nodes](Node& node, const Showing& showing) {
      nodes.push_back({showing, &node});
      return true;
    });
  }
  return nodes;
}

const std::vector<ShownDrawable>& DrawOrder::Collect() {
  found.clear();
  showings.clear();
  CollectWorld(Scene::Current().Root(), {});
  for (const Canvas* canvas : Canvas::InDrawOrder()) {
    const std::size_t begin = found.size();
    WalkCanvas(*canvas, [this](Node& node, const Showing& showing) {
      if (showing.alpha <= 0) return false;
      ForEachDrawable(node, [&](Drawable& drawable) { Add(drawable, node, showing); });
      return true;
    });
    AddRun(SortKey(canvas->GetSorting()), begin);
  }
  Settle(0);
  return found;
}

void DrawOrder::CollectWorld(Node& node, const Showing& above) {
  // Most nodes are plain pictures or holders of them, shown just as their parent is.
  if ((node.DrawRoles() & kShapingRoles) == 0) {
    AddDrawables(node, above);
    node.ForEachActiveChild([&](Node& child) { CollectWorld(child, above); });
    return;
  }

  Showing showing = above;
  const Modifiers modifiers = Enter(node, showing);
  if (modifiers.canvas || showing.alpha <= 0) return;

  const std::size_t begin = found.size();
  const std::size_t firstRun = runs.size();
  const std::size_t sealedOutside = sealedRuns;
  if (modifiers.group) sealedRuns = firstRun;
  if (modifiers.hasDrawables) AddDrawables(node, showing);
  node.ForEachActiveChild([&](Node& child) { CollectWorld(child, showing); });
  if (modifiers.group) {
    Settle(firstRun);
    sealedRuns = sealedOutside;
    AddRun(SortKey(modifiers.group->GetSorting()), begin);
  }
}

void DrawOrder::AddDrawables(const Node& node, const Showing& showing) {
  // Most nodes have one, whose looks the node keeps: it is read only when it is drawn.
  if (Component* lone = node.LoneDrawing()) {
    if (!node.LoneDrawingShows()) return;
    const std::size_t place = found.size();
    Push(static_cast<Drawable&>(*lone), node, showing);
    AddRun(node.LoneDrawingKey(), place);
    return;
  }
  ForEachDrawable(node, [&](Drawable& drawable) {
    const std::size_t place = found.size();
    Add(drawable, node, showing);
    AddRun(SortKey(drawable.GetSorting()), place);
  });
}

void DrawOrder::Add(Drawable& drawable, const Node& node, const Showing& showing) {
  if (drawable.Alpha() > 0) Push(drawable, node, showing);
}

void DrawOrder::Push(Drawable& drawable, const Node& node, const Showing& showing) {
  if (showings.empty() || !IsSame(showings.back(), showing)) showings.push_back(showing);
  found.push_back({node.ToWorld(), static_cast<std::uint32_t>(showings.size() - 1), &drawable});
}

void DrawOrder::AddRun(std::uint64_t key, std::size_t begin) {
  if (begin == found.size()) return;
  const auto end = static_cast<std::uint32_t>(found.size());
  // Neighbours that sort alike stay neighbours, so a crowd of equals costs one place in the sort.
  if (runs.size() > sealedRuns && runs.back().key == key) {
    runs.back().end = end;
  } else {
    runs.push_back({key, static_cast<std::uint32_t>(begin), end});
  }
}

// There are many runs but few sortings, so each run is copied straight to its place by counting.
void DrawOrder::Settle(std::size_t firstRun) {
  const std::span<const Run> unsettled = std::span(runs).subspan(firstRun);
  if (!std::ranges::is_sorted(unsettled, {}, &Run::key)) {
    keys.clear();
    for (const Run& run : unsettled) keys.push_back(run.key);
    std::ranges::sort(keys);
    const auto repeated = std::ranges::unique(keys);
    keys.erase(repeated.begin(), repeated.end());

    places.assign(keys.size(), 0);
    rankOfRun.clear();
    for (const Run& run : unsettled) {
      const auto rank = std::ranges::lower_bound(keys, run.key) - keys.begin();
      rankOfRun.push_back(static_cast<std::uint32_t>(rank));
      places[static_cast<std::size_t>(rank)] += run.end - run.begin;
    }
    std::uint32_t total = 0;
    for (std::uint32_t& place : places) total += std::exchange(place, total);

    if (scratch.size() < total) scratch.resize(total);
    for (std::size_t r = 0; r < unsettled.size(); ++r) {
      const Run& run = unsettled[r];
      std::uint32_t& place = places[rankOfRun[r]];
      for (std::uint32_t i = run.begin; i < run.end; ++i) scratch[place++] = found[i];
    }
    // When the runs hold all that was found, as at the end of a walk, the lists trade places.
    if (unsettled.front().begin == 0 && total == found.size()) {
      scratch.resize(total);
      found.swap(scratch);
    } else {
      std::copy_n(scratch.begin(), total, found.begin() + unsettled.front().begin);
    }
  }
  runs.resize(firstRun);
}

}  // namespace vantor

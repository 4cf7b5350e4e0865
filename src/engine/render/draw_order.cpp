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

template <class Visit>
void ForEachDrawable(const Node& node, Visit visit) {
  if ((node.DrawRoles() & RoleBit(DrawRole::Drawable)) == 0) return;
  for (const auto& component : node.Components()) {
    if (component->Role() != DrawRole::Drawable || !component->IsLive()) continue;
    visit(static_cast<Drawable&>(*component));
  }
}

/// `visit` returns whether to go on into the node's children.
template <class Visit>
void WalkCanvasTree(Node& node, Showing showing, const Canvas& own, Visit& visit) {
  const Canvas* canvas = Enter(node, showing).canvas;
  if (canvas && canvas != &own && (canvas->OverridesSorting() || !canvas->IsLive())) return;
  if (canvas) showing.touchable &= canvas->TakesInput();
  if (!visit(node, showing)) return;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (Node& child = node.Child(i); child.IsActive()) WalkCanvasTree(child, showing, own, visit);
  }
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

bool IsUnderCanvas(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if ((above->DrawRoles() & RoleBit(DrawRole::Canvas)) != 0) return true;
  }
  return false;
}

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
  CollectWorld(Scene::Current().Root(), {});
  for (const Canvas* canvas : Canvas::InDrawOrder()) {
    const std::size_t begin = found.size();
    WalkCanvas(*canvas, [this](Node& node, const Showing& showing) {
      if (showing.alpha <= 0) return false;
      ForEachDrawable(node, [&](Drawable& drawable) { Add(drawable, showing); });
      return true;
    });
    AddRun(canvas->GetSorting(), begin);
  }
  Settle(0);
  return found;
}

void DrawOrder::CollectWorld(Node& node, const Showing& above) {
  Showing showing = above;
  const Modifiers modifiers = Enter(node, showing);
  if (modifiers.canvas || showing.alpha <= 0) return;

  const std::size_t begin = found.size();
  const std::size_t firstRun = runs.size();
  const std::size_t sealedOutside = sealedRuns;
  if (modifiers.group) sealedRuns = firstRun;
  if (modifiers.hasDrawables) {
    ForEachDrawable(node, [&](Drawable& drawable) {
      const std::size_t place = found.size();
      Add(drawable, showing);
      AddRun(drawable.GetSorting(), place);
    });
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (Node& child = node.Child(i); child.IsActive()) CollectWorld(child, showing);
  }
  if (modifiers.group) {
    Settle(firstRun);
    sealedRuns = sealedOutside;
    AddRun(modifiers.group->GetSorting(), begin);
  }
}

void DrawOrder::Add(Drawable& drawable, const Showing& showing) {
  if (drawable.Alpha() > 0) found.push_back({showing, &drawable});
}

void DrawOrder::AddRun(Sorting sorting, std::size_t begin) {
  if (begin == found.size()) return;
  const auto end = static_cast<std::uint32_t>(found.size());
  // Neighbours that sort alike stay neighbours, so a crowd of equals costs one place in the sort.
  if (runs.size() > sealedRuns && runs.back().sorting == sorting) {
    runs.back().end = end;
  } else {
    runs.push_back({sorting, static_cast<std::uint32_t>(begin), end});
  }
}

// There are many runs but few sortings, so each run is copied straight to its place by counting.
void DrawOrder::Settle(std::size_t firstRun) {
  const std::span<const Run> unsettled = std::span(runs).subspan(firstRun);
  if (!std::ranges::is_sorted(unsettled, {}, &Run::sorting)) {
    ranks.clear();
    for (const Run& run : unsettled) RankOf(run.sorting).place += run.end - run.begin;
    std::uint32_t total = 0;
    for (Rank& rank : ranks) total += std::exchange(rank.place, total);

    if (scratch.size() < total) scratch.resize(total);
    for (const Run& run : unsettled) {
      std::uint32_t& place = RankOf(run.sorting).place;
      for (std::uint32_t i = run.begin; i < run.end; ++i) scratch[place++] = found[i];
    }
    std::copy_n(scratch.begin(), total, found.begin() + unsettled.front().begin);
  }
  runs.resize(firstRun);
}

DrawOrder::Rank& DrawOrder::RankOf(Sorting sorting) {
  const auto rank = std::ranges::lower_bound(ranks, sorting, {}, &Rank::sorting);
  return rank != ranks.end() && rank->sorting == sorting ? *rank : *ranks.insert(rank, {sorting});
}

}  // namespace vantor

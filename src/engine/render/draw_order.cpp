#include "engine/render/draw_order.h"

#include <algorithm>
#include <numeric>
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

/// A node keeps its drawables' sortings in 40 bits.
static_assert(SortKey({static_cast<SortingLayer>(0xff), -1}) < std::uint64_t{1} << 40);

/// Runs are short, mostly of one, and copied one place at a time: a call to copy costs more.
std::uint32_t* CopyPlaces(const std::vector<std::uint32_t>& places, const auto& run,
                          std::uint32_t* out) {
  for (std::uint32_t i = run.begin; i < run.end; ++i) *out++ = places[i];
  return out;
}

/// Up to how many runs are sorted by insertion.
constexpr std::size_t kFewRuns = 16;

bool IsSame(const Showing& one, const Showing& other) {
  return one.clip.min == other.clip.min && one.clip.max == other.clip.max &&
         one.alpha == other.alpha && one.onCanvas == other.onCanvas &&
         one.touchable == other.touchable && one.interactable == other.interactable;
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

void DrawOrder::GrowFound() {
  constexpr std::size_t kFirstRoom = 256;
  found.resize(std::max(kFirstRoom, 2 * found.size()));
}

void DrawOrder::AddRun(std::uint64_t key, std::size_t begin) {
  if (begin == foundCount) return;
  const auto end = static_cast<std::uint32_t>(foundCount);
  if (runs.size() > sealedRuns && runs.back().key == key) {
    runs.back().end = end;
  } else {
    runs.push_back({key, static_cast<std::uint32_t>(begin), end});
  }
}

template <bool kInWorld>
[[gnu::always_inline]] inline void DrawOrder::AddDrawables(const Node& node, Context& context) {
  // A node that only holds others is passed over without a look at where it keeps drawables.
  if ((node.DrawRoles() & RoleBit(DrawRole::Drawable)) == 0) return;
  // What the node keeps of its drawables says all that is needed: they are read only when drawn.
  node.ForEachDrawing([&](const Node::Drawing& drawing) __attribute__((always_inline)) {
    if (!drawing.Shows()) return;
    if (context.place == kUnplaced) {
      if (showings.empty() || !IsSame(showings.back(), context.showing)) {
        showings.push_back(context.showing);
      }
      context.place = static_cast<std::uint32_t>(showings.size() - 1);
    }
    const auto place = static_cast<std::uint32_t>(foundCount);
    ShownDrawable& shown = NextFound();
    shown.toWorld = node.ToWorld();
    shown.showing = context.place;
    shown.rectSeen = node.RectSeen();
    shown.drawable = static_cast<Drawable*>(drawing.component);
    // Under a canvas the order of the tree alone counts.
    if (!kInWorld) return;
    // Neighbours that sort alike stay neighbours, so a crowd of equals costs one place in the sort.
    if (runs.size() > sealedRuns && runs.back().key == drawing.key) {
      runs.back().end = place + 1;
    } else {
      runs.push_back({drawing.key, place, place + 1});
    }
  });
}

DrawnInOrder DrawOrder::Collect() {
  foundCount = 0;
  places.clear();
  showings.clear();
  Context world;
  CollectWorld(Scene::Current().Root(), world);
  for (const Canvas* canvas : Canvas::InDrawOrder()) {
    const std::size_t begin = foundCount;
    WalkCanvas(*canvas, [this](Node& node, const Showing& showing) {
      if (showing.alpha <= 0) return false;
      Context context{showing};
      AddDrawables<false>(node, context);
      return true;
    });
    AddRun(SortKey(canvas->GetSorting()), begin);
  }
  Settle(0);
  return {found.data(), places};
}

void DrawOrder::CollectWorld(Node& node, Context& above) {
  // Most nodes are plain pictures or holders of them, shown just as their parent is.
  if ((node.DrawRoles() & kShapingRoles) == 0) {
    AddDrawables<true>(node, above);
    node.ForEachActiveChild([&](Node& child) { CollectWorld(child, above); });
    return;
  }

  Context context{above.showing};
  const Modifiers modifiers = Enter(node, context.showing);
  if (modifiers.canvas || context.showing.alpha <= 0) return;

  const std::size_t begin = foundCount;
  const std::size_t firstRun = runs.size();
  const std::size_t sealedOutside = sealedRuns;
  if (modifiers.group) sealedRuns = firstRun;
  if (modifiers.hasDrawables) AddDrawables<true>(node, context);
  node.ForEachActiveChild([&](Node& child) { CollectWorld(child, context); });
  if (modifiers.group) {
    Settle(firstRun);
    sealedRuns = sealedOutside;
    AddRun(SortKey(modifiers.group->GetSorting()), begin);
  }
}

void DrawOrder::Settle(std::size_t firstRun) {
  // What was found since the last settling stands in the order of the tree.
  const std::size_t known = places.size();
  places.resize(foundCount);
  std::iota(places.begin() + static_cast<std::ptrdiff_t>(known), places.end(),
            static_cast<std::uint32_t>(known));

  const std::span<Run> unsettled = std::span(runs).subspan(firstRun);
  if (!std::ranges::is_sorted(unsettled, {}, &Run::key)) {
    if (unsettled.size() <= kFewRuns) {
      SettleFew(unsettled);
    } else {
      SettleMany(unsettled);
    }
  }
  runs.resize(firstRun);
}

void DrawOrder::SettleFew(std::span<Run> unsettled) {
  const std::uint32_t begin = unsettled.front().begin;
  const std::uint32_t end = unsettled.back().end;
  // Sorting them by insertion keeps equals in the order of the tree.
  for (std::size_t i = 1; i < unsettled.size(); ++i) {
    const Run run = unsettled[i];
    std::size_t j = i;
    for (; j > 0 && unsettled[j - 1].key > run.key; --j) unsettled[j] = unsettled[j - 1];
    unsettled[j] = run;
  }
  scratch.resize(end - begin);
  std::uint32_t* out = scratch.data();
  for (const Run& run : unsettled) out = CopyPlaces(places, run, out);
  std::ranges::copy(scratch, places.begin() + begin);
}

void DrawOrder::SettleMany(std::span<const Run> unsettled) {
  // Each sorting is given a number the first time it is met, by a table that is probed from a
  // place that its key picks. Neighbouring runs often sort alike, so the last one is tried first.
  constexpr std::uint32_t kFree = ~std::uint32_t{0};
  std::size_t bits = 6;
  tableKeys.assign(std::size_t{1} << bits, 0);
  tableNumbers.assign(std::size_t{1} << bits, kFree);
  keyOfNumber.clear();
  nextOfNumber.clear();
  numberOfRun.resize(unsettled.size());
  const auto slotOf = [&](std::uint64_t key) {
    const std::size_t mask = tableKeys.size() - 1;
    std::size_t slot = (key * 0x9e3779b97f4a7c15u) >> (64 - bits);
    while (tableNumbers[slot] != kFree && tableKeys[slot] != key) slot = (slot + 1) & mask;
    return slot;
  };
  std::uint64_t lastKey = unsettled.front().key;
  std::uint32_t lastNumber = kFree;
  for (std::size_t r = 0; r < unsettled.size(); ++r) {
    const Run& run = unsettled[r];
    if (run.key != lastKey || lastNumber == kFree) {
      std::size_t slot = slotOf(run.key);
      if (tableNumbers[slot] == kFree) {
        // A table that is over half full is doubled, and what it holds is put in afresh.
        if (2 * (keyOfNumber.size() + 1) > tableKeys.size()) {
          ++bits;
          tableKeys.assign(std::size_t{1} << bits, 0);
          tableNumbers.assign(std::size_t{1} << bits, kFree);
          for (std::uint32_t number = 0; number < keyOfNumber.size(); ++number) {
            const std::size_t moved = slotOf(keyOfNumber[number]);
            tableKeys[moved] = keyOfNumber[number];
            tableNumbers[moved] = number;
          }
          slot = slotOf(run.key);
        }
        tableKeys[slot] = run.key;
        tableNumbers[slot] = static_cast<std::uint32_t>(keyOfNumber.size());
        keyOfNumber.push_back(run.key);
        nextOfNumber.push_back(0);
      }
      lastKey = run.key;
      lastNumber = tableNumbers[slot];
    }
    numberOfRun[r] = lastNumber;
    nextOfNumber[lastNumber] += run.end - run.begin;
  }

  // The numbers in the order of their sortings, then where each one's first place goes.
  byKey.resize(keyOfNumber.size());
  for (std::uint32_t number = 0; number < byKey.size(); ++number) byKey[number] = number;
  std::ranges::sort(byKey, {}, [this](std::uint32_t number) { return keyOfNumber[number]; });
  std::uint32_t total = 0;
  for (const std::uint32_t number : byKey) total += std::exchange(nextOfNumber[number], total);

  scratch.resize(total);
  for (std::size_t r = 0; r < unsettled.size(); ++r) {
    const Run& run = unsettled[r];
    std::uint32_t& next = nextOfNumber[numberOfRun[r]];
    next =
        static_cast<std::uint32_t>(CopyPlaces(places, run, scratch.data() + next) - scratch.data());
  }
  // When the runs hold all that was found, as at the end of a walk, the lists trade places.
  const std::uint32_t begin = unsettled.front().begin;
  if (begin == 0 && total == places.size()) {
    places.swap(scratch);
  } else {
    std::ranges::copy(scratch, places.begin() + begin);
  }
}

}  // namespace vantor

#include "playtest/scrolling.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace vantor {
namespace {

/// A shorter drag, in the list's own units, might count as a tap.
constexpr float kShortestDrag = 40;
/// The share of a list's height that one drag moves it, so that no row passes unseen.
constexpr float kStride = 0.45f;
constexpr float kDragSeconds = 0.1f;
/// The finger rests this long before it lifts, so that the list is not flung.
constexpr float kRestSeconds = 0.3f;
constexpr int kMostDrags = 400;

/// Drags the list's content up by about that much, or down. Returns whether it moved.
bool DragBy(Driver& driver, const Ref<ScrollView>& list, float distance) {
  if (!list) return false;
  const Node& view = list->GetNode();
  const auto lists = ReachableLists();
  const auto reach = std::ranges::find(lists, &view, &Reach::widget);
  const float before = list->Offset();
  const float room = distance > 0 ? list->Range() - before : before;
  if (reach == lists.end() || room < 1) return false;

  const float wanted = std::min({std::abs(distance), room, view.Size().y * kStride});
  const float length = std::copysign(std::max(wanted, kShortestDrag), distance);
  const Vec2 end = reach->point + view.ToWorld().Direction({0, length});
  driver.Press(WorldToScreen(reach->point));
  driver.MoveTo(WorldToScreen(end), kDragSeconds);
  driver.Wait(kRestSeconds);
  driver.Release();
  driver.WaitFor([&] { return !list || !list->IsMoving(); });
  return list && list->Offset() != before;
}

Node* FindIn(const Ref<ScrollView>& list, std::string_view target) {
  return list ? FindInList(list->Content(), target) : nullptr;
}

bool Search(Driver& driver, const Ref<ScrollView>& list, std::string_view target) {
  for (const float direction : {1.f, -1.f}) {
    for (int drags = 0; drags < kMostDrags; ++drags) {
      if (FindIn(list, target)) return true;
      if (!DragBy(driver, list, direction * kScreenPixels.y)) break;
    }
  }
  return false;
}

bool Centre(Driver& driver, const Ref<ScrollView>& list, std::string_view target) {
  for (int drags = 0; drags < kMostDrags; ++drags) {
    const Node* found = FindIn(list, target);
    if (!found) return false;
    const Node& view = list->GetNode();
    const Vec2 place = view.ToWorld().Inverse().Point(found->WorldRect().Centre());
    const float below = view.LocalRect().Centre().y - place.y;
    if (std::abs(below) < kShortestDrag || !DragBy(driver, list, below)) {
      return list && view.LocalRect().Contains(place);
    }
  }
  return false;
}

}  // namespace

bool ScrollIntoView(Driver& driver, std::string_view nameOrLabel) {
  std::vector<Ref<ScrollView>> lists;
  for (const Reach& reach : ReachableLists()) lists.emplace_back(reach.widget->Get<ScrollView>());
  std::ranges::stable_partition(lists, [&](const auto& list) { return FindIn(list, nameOrLabel); });
  return std::ranges::any_of(lists, [&](const auto& list) {
    return Search(driver, list, nameOrLabel) && Centre(driver, list, nameOrLabel);
  });
}

}  // namespace vantor

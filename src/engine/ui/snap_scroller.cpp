#include "engine/ui/snap_scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/time.h"
#include "engine/ui/layout.h"

namespace vantor {
namespace {

/// The share of the remaining way that is left after a second of gliding is e to the minus this.
constexpr float kGlideRate = 18;
constexpr float kArrivedPages = 0.001f;
/// A swipe turns the page if it is this long, or this fast.
constexpr float kSwipePages = 0.25f;
constexpr float kFlickPagesPerSecond = 0.6f;
/// How much of a drag the pages follow beyond the first and the last.
constexpr float kEdgeGive = 0.3f;

}  // namespace

SnapScroller& SnapScroller::AddTo(Node& view, int firstPage) {
  Node& content = view.AddChild("Pages");
  content.Stretch();
  return view.Add<SnapScroller>(content, firstPage);
}

SnapScroller::SnapScroller(Node& content, int firstPage)
    : content(content),
      currentPage(firstPage),
      previousPage(firstPage),
      shown(static_cast<float>(firstPage)) {}

Node& SnapScroller::Content() const { return *content; }

bool SnapScroller::IsMoving() const { return dragged || shown != static_cast<float>(currentPage); }

void SnapScroller::SetPage(int page, bool force) {
  page = Clamped(page);
  if (page == currentPage && !force) return;
  previousPage = currentPage;
  currentPage = page;
  if (!IsLive()) shown = static_cast<float>(page);
  Place();
  pageChanged.Emit(page);
}

void SnapScroller::JumpToPage(int page, bool force) {
  shown = static_cast<float>(Clamped(page));
  Place();
  SetPage(page, force);
}

void SnapScroller::OnDrag(const Pointer& pointer) {
  const bool beyondEnds = shown < 0 || shown > static_cast<float>(PageCount() - 1);
  shown -= pointer.In(GetNode()).delta.x / GetNode().Size().x * (beyondEnds ? kEdgeGive : 1);
}

void SnapScroller::OnDragEnd(const Pointer& pointer) {
  dragged = false;
  const float speed = -pointer.In(GetNode()).velocity.x / GetNode().Size().x;
  const float pulled = shown - static_cast<float>(currentPage);
  const bool flicked = std::abs(speed) > kFlickPagesPerSecond;
  if (!flicked && std::abs(pulled) < kSwipePages) return;
  const bool forwards = (flicked ? speed : pulled) > 0;
  const int next = static_cast<int>(forwards ? std::ceil(shown) : std::floor(shown));
  SetPage(std::clamp(next, currentPage - 1, currentPage + 1));
}

void SnapScroller::LateUpdate() {
  // At rest behind a hidden canvas, as the home is through a battle, only a lost current page
  // matters, for its change is heard; where the pages stand is not seen until the canvas shows.
  if (!dragged && shown == static_cast<float>(currentPage) && HasMorePagesThan(currentPage) &&
      IsUnderHiddenCanvas(GetNode())) {
    placed = false;
    return;
  }
  placed = true;
  // The pages are gathered once a frame: this runs on every frame of the game, battles included.
  std::vector<Node*>& pages = framePages;
  GatherPages(pages);
  // The current page may have been taken away, and whoever hears of the change may move pages.
  if (!pages.empty() && currentPage >= static_cast<int>(pages.size())) {
    SetPage(currentPage);
    GatherPages(pages);
  }
  if (!dragged) {
    const float target = static_cast<float>(currentPage);
    const float left = (shown - target) * std::exp(-kGlideRate * Time::RealDelta());
    shown = std::abs(left) < kArrivedPages ? target : target + left;
  }
  Place(pages);
}

void SnapScroller::Arrange() {
  if (placed || IsUnderHiddenCanvas(GetNode())) return;
  placed = true;
  GatherPages(framePages);
  Place(framePages);
}

void SnapScroller::OnDisable() {
  dragged = false;
  shown = static_cast<float>(currentPage);
  if (content) Place();
}

void SnapScroller::Remap(const CloneMap& map) { map.Apply(content); }

std::vector<Node*> SnapScroller::Pages() const {
  std::vector<Node*> pages;
  GatherPages(pages);
  return pages;
}

void SnapScroller::GatherPages(std::vector<Node*>& pages) const {
  pages.clear();
  for (int i = 0; i < content->ChildCount(); ++i) {
    Node& child = content->Child(i);
    if (TakesRoom(child)) pages.push_back(&child);
  }
}

int SnapScroller::PageCount() const {
  int count = 0;
  for (int i = 0; i < content->ChildCount(); ++i) count += TakesRoom(content->Child(i));
  return count;
}

bool SnapScroller::HasMorePagesThan(int count) const {
  for (int i = 0; i < content->ChildCount() && count >= 0; ++i)
    count -= TakesRoom(content->Child(i));
  return count < 0;
}

int SnapScroller::Clamped(int page) const { return std::max(std::min(page, PageCount() - 1), 0); }

void SnapScroller::Place() { Place(Pages()); }

void SnapScroller::Place(const std::vector<Node*>& pages) {
  const Rect view = GetNode().LocalRect();
  const Vec2 step{view.Size().x, 0};
  CentreAt(*content, view.Centre() - step * shown);
  Vec2 slot = content->LocalRect().Centre();
  for (Node* page : pages) {
    CentreAt(*page, slot);
    slot += step;
  }
}

}  // namespace vantor

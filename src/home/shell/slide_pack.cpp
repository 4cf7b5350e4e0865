/*
 * Watches a scroller after each update and redraws its row of dots only when the page or the page
 * count has changed.
 */
#include "home/shell/slide_pack.h"

#include "engine/ui/snap_scroller.h"
#include "foundations/kit/kit.h"

namespace vantor {
namespace {

constexpr float kDotUnits = 10;
constexpr float kCurrentScale = 2;
constexpr float kScaleSeconds = 0.25f;

}  // namespace

SlidePack::SlidePack(SnapScroller& scrollSnap) : scrollSnap(scrollSnap) {}

void SlidePack::LateUpdate() {
  if (pageCount == scrollSnap->PageCount() && page == scrollSnap->CurrentPage()) return;
  pageCount = scrollSnap->PageCount();
  page = scrollSnap->CurrentPage();
  OnChanger();
}

void SlidePack::OnChanger() {
  Node& row = GetNode();
  while (row.ChildCount() < pageCount) kit::Icon(row, "ui/kit/circle", kit::Sized(kDotUnits));
  for (int index = 0; index < row.ChildCount(); ++index) {
    // Surplus dots are hidden and kept for reuse: going from 5 pages to 3 hides two, and going
    // back to 5 adds none.
    row.Child(index).SetActive(index < pageCount);
    Tween::Scale(row.Child(index), index == page ? kCurrentScale : 1, kScaleSeconds);
  }
}

}  // namespace vantor

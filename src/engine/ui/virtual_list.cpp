/*
 * Shows a long list through a few row nodes kept in slots, each slot either bound to an entry
 * index or spare. `Reload` sets the count and frees the slots, and `Arrange` and `Reload` both run
 * the pass that matches slots to the scroll offset. Nodes are switched off rather than destroyed,
 * so `slots` grows only when no spare is left.
 */
#include "engine/ui/virtual_list.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace vantor {

VirtualList::VirtualList(ScrollView& view, float rowHeight, Template row)
    : view(view), rowHeight(rowHeight), row(std::move(row)) {}

void VirtualList::Reload(int entryCount) {
  count = std::max(entryCount, 0);
  // Without this, a row still in sight would keep its index, and the pass below would not fill it
  // with the new data.
  for (Slot& slot : slots) Retire(slot);
  Node& content = view->Content();
  content.SetSize({content.Size().x, rowHeight * static_cast<float>(count)});
  view->ScrollToTop();
  ShowRowsInSight();
}

void VirtualList::ShowRowsInSight() {
  const float top = view->Offset();
  const float bottom = top + view->GetNode().Size().y;
  const int first = std::max(static_cast<int>(std::floor(top / rowHeight)), 0);
  // The end is exclusive: with rows 100 high, an offset of 250 and a view 400 high, `first` is 2
  // and `end` is 7, so rows 2 to 6 show, the outer two in part.
  const int end = std::min(static_cast<int>(std::ceil(bottom / rowHeight)), count);
  for (Slot& slot : slots) {
    // Retiring comes before showing, so that the rows that left can serve the ones that enter.
    if (slot.index < first || slot.index >= end) Retire(slot);
  }
  for (int index = first; index < end; ++index) {
    if (std::ranges::find(slots, index, &Slot::index) == slots.end()) Show(index);
  }
}

void VirtualList::Show(int index) {
  Node& content = view->Content();
  auto slot = std::ranges::find(slots, kSpare, &Slot::index);
  if (slot == slots.end()) slot = slots.insert(slot, {row.Instantiate(&content)});
  slot->index = index;

  Node& node = *slot->node;
  const Rect area = content.LocalRect();
  // Rows hang from the content's top edge, where y is greatest; row 0 is centred half a row below
  // it.
  CentreAt(node, {area.Centre().x, area.max.y - rowHeight * (static_cast<float>(index) + 0.5f)});
  node.SetActive(true);
  if (filler) filler(node, index);
}

void VirtualList::Retire(Slot& slot) {
  if (slot.index == kSpare) return;
  slot.index = kSpare;
  slot.node->SetActive(false);
}

}  // namespace vantor

/*
 * Culls list entries by comparing their world rectangles with the view port. The hub gathers the
 * entries in `GetItems` and tests them in `UpdateUI`; `Invisble` acts when the result differs from
 * the canvas's state, so an unchanged entry emits nothing.
 */
#include "foundations/widgets/ui_invisible.h"

#include "engine/render/canvas.h"
#include "platform/log.h"

namespace vantor {

UiInvisible& UiInvisible::AddTo(Node& entry, Node* viewPort) {
  if (!entry.Get<Canvas>()) entry.Add<Canvas>();
  auto& culled = entry.Add<UiInvisible>();
  culled.viewPort = viewPort;
  return culled;
}

void UiInvisible::Active(bool state) {
  GetNode().Get<Canvas>()->SetEnabled(state);
  (state ? eventIn : eventOut).Emit();
}

bool UiInvisible::OverlapsViewPort() const {
  constexpr float kOnePixelLessRounding = 0.99f * kUnitsPerPixel;
  const Rect view = viewPort ? viewPort->WorldRect() : kScreenInWorld;
  // The view shrinks by 0.99 pixel on each side: an entry that reaches in by half a pixel counts
  // as outside, by a whole pixel as inside.
  return GetNode().WorldRect().Overlaps(
      {view.min + kOnePixelLessRounding, view.max - kOnePixelLessRounding});
}

void UiInvisible::Invisble() {
  const bool inView = OverlapsViewPort();
  if (inView != GetNode().Get<Canvas>()->IsEnabled()) Active(inView);
}

void UiInvisible::Invisbles() const { Log::Info("{}", OverlapsViewPort() ? "True" : "False"); }

void UiInvisibleHub::GetItems() {
  ClearList();
  for (const Ref<Node>& child : GetNode().Children()) {
    if (auto* entry = child->Get<UiInvisible>()) uiInvisibles.emplace_back(entry);
  }
}

void UiInvisibleHub::UpdateUI() {
  if (ignore) return;
  // Walks a copy, because a listener of the entries' signals may change the list during the loop.
  for (const Ref<UiInvisible>& entry : std::vector(uiInvisibles)) {
    if (entry) entry->Invisble();
  }
}

}  // namespace vantor

/*
 * Keeps the stack of open screens and reports each change through the screens' hooks. The old top
 * is covered before a new screen goes on. A closing screen leaves the stack, and has its
 * `standing` changed, before its own `Pop` runs, so that hook already sees the stack without it.
 */
#include "foundations/screens/ui_control.h"

#include <algorithm>

#include "engine/guarded.h"

namespace vantor {

bool UiControl::Contains(const UiBaseView& screen) const {
  return std::ranges::any_of(uiStack, [&](const auto& open) { return open == &screen; });
}

void UiControl::Push(UiBaseView& screen) {
  screen.FinishClosing();
  if (Contains(screen)) return;
  Peek();
  uiStack.emplace_back(screen);
  screen.standing = UiBaseView::Standing::Pushed;
  pushed.Emit(screen);
  screen.Push();
}

void UiControl::PopTop() {
  // The entry of a destroyed screen is empty by now and is dropped without a hook.
  const Ref<UiBaseView> top = std::move(uiStack.back());
  uiStack.pop_back();
  if (!top) return;
  top->standing = UiBaseView::Standing::Popped;
  top->Pop();
}

void UiControl::PopAndUncover() {
  PopTop();
  UnPeek();
}

void UiControl::Pop() {
  const UiBaseView* top = CurrentUiIs();
  if (!uiStack.empty() && !(top && top->LockUi())) PopAndUncover();
}

void UiControl::Remove(UiBaseView& screen) {
  if (CurrentUiIs() == &screen) return PopAndUncover();
  // A covered screen leaves without any `UnPeek`, since the top stays the same.
  if (std::erase(uiStack, &screen) == 0) return;
  screen.standing = UiBaseView::Standing::Popped;
  screen.Pop();
}

void UiControl::Clear() {
  // Restoring the former value keeps the flag set for an outer `Clear` when a hook calls this
  // again.
  const bool wasClearing = std::exchange(clearing, true);
  while (!uiStack.empty()) Guarded([this] { PopTop(); });
  clearing = wasClearing;
}

void UiControl::EventButtonEscape() {
  if (uiStack.size() < 2) return backOnBaseScreen.Emit();
  const UiBaseView* top = CurrentUiIs();
  if (!(top && top->LockBack())) PopAndUncover();
}

void UiControl::RemoveStamins(const UiBaseView& screen) {
  if (Contains(screen)) uiStack.pop_back();
}

void UiControl::Peek() const {
  if (UiBaseView* top = CurrentUiIs()) top->Peek();
}

void UiControl::UnPeek() const {
  if (UiBaseView* top = CurrentUiIs()) top->UnPeek();
}

}  // namespace vantor

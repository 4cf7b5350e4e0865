#pragma once

#include <vector>

#include "foundations/screens/ui_base_view.h"

namespace vantor {

/// The stack of open screens. It tells each when it is pushed, covered, uncovered and popped.
class UiControl {
 public:
  /// A screen has become the top, and is about to be told so.
  Signal<UiBaseView&> pushed;
  /// The back key found nothing to close: in a battle, the cue for the pause screen.
  Signal<> backOnBaseScreen;

  /// Does nothing for a screen that is anywhere in the stack.
  void Push(UiBaseView& screen);
  /// Closes the top screen, unless it has `lockUi`.
  void Pop();
  /// Closes that screen, wherever it is in the stack.
  void Remove(UiBaseView& screen);
  /// Closes every screen from the top down, locked or not.
  void Clear();
  /// The back key: closes the top screen, unless it is the only one or has `lockBack`.
  void EventButtonEscape();
  /// If that screen is in the stack, drops the top entry without telling it, so that the screen can
  /// be pushed afresh.
  void RemoveStamins(const UiBaseView& screen);

  /// Call the top screen's hook of the same name.
  void Peek() const;
  void UnPeek() const;

  /// The top screen, or none.
  UiBaseView* CurrentUiIs() const { return uiStack.empty() ? nullptr : uiStack.back().Get(); }
  bool Contains(const UiBaseView& screen) const;
  /// From the bottom up.
  const std::vector<Ref<UiBaseView>>& UiStack() const { return uiStack; }
  bool IsClearing() const { return clearing; }

 private:
  void PopTop();
  void PopAndUncover();

  std::vector<Ref<UiBaseView>> uiStack;
  bool clearing = false;
};

/// The main scene's screen stack.
UiControl& Ui();

}  // namespace vantor

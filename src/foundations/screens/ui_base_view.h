#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"

namespace vantor {

class Canvas;
class UiTransition;

/// A screen or popup on the one screen stack. It is opened by `Active` and closed by `Ui().Pop()`.
/// A closed screen keeps its nodes active, listening and tweening; only its canvas is off.
///
/// Its hooks show and hide nothing by themselves: most screens derive from `UiPopup`, whose do.
/// A screen with a model also derives from `ModelHolder`.
class UiBaseView : public Behaviour {
 public:
  /// The back key does not close it.
  bool lockBack = false;
  /// `UiControl::Pop` does not close it.
  bool lockUi = false;
  /// The order that `ShowCanvas` gives its canvas.
  int sortOrder = 0;

  /// Opens it: `Setup`, then a push. Opening an open screen does nothing.
  virtual void Active();
  /// Calls back once, when it has finished closing. Replaces a callback that has not fired.
  void PopCalback(Object& owner, std::function<void()> callback);
  void DropPopCalback() { popCallback = nullptr; }

  const std::string& Name() const { return GetNode().Name(); }
  virtual bool LockBack() const { return lockBack; }
  bool LockUi() const { return lockUi; }

  /// The canvas on its own node.
  Canvas& GetCanvas() const;
  bool IsShown() const;
  /// Enables the canvas at `sortOrder`, with its input.
  void ShowCanvas();
  /// Disables the canvas, at order 0.
  void HideCanvas();
  void SetInput(bool on);

  /// Runs before every opening; `ignoreSetup` is there to guard what must be done only once.
  virtual void Setup() {}
  /// It has become the top: `Refresh`, then the in transition.
  virtual void Push();
  /// It has left the stack: the out transition or, without one, the close callback.
  virtual void Pop();
  /// Redraws it from its data.
  virtual void Refresh() {}
  /// Another screen has been pushed over it.
  virtual void Peek() {}
  /// It is the top again.
  virtual void UnPeek() {}

  // The two ends of each transition. A screen without one gets none of them.

  virtual void InStart() {}
  virtual void InEnd() {}
  virtual void OutStart() {}
  /// Runs the close callback, so an override must call it.
  virtual void OutEnd() { RunPopCallback(); }

  /// Whether the node lies on a screen that has been popped and not pushed again.
  static bool IsOnPoppedScreen(const Node& node);

 protected:
  UiTransition* Transition() const;

  bool ignoreSetup = false;

 private:
  friend class UiControl;
  enum class Standing { NeverPushed, Pushed, Popped };

  void RunPopCallback();
  /// Ends a close that is still playing, ahead of another opening.
  void FinishClosing();

  Standing standing = Standing::NeverPushed;
  Ref<Object> popCallbackOwner;
  std::function<void()> popCallback;
  bool popCallbackSetSincePop = false;
};

/// A screen that is shown from its push until it has closed, with a transition or without, and
/// takes input only while it is the top. An override of one of these hooks calls this one too.
class UiPopup : public UiBaseView {
 public:
  void Push() override;
  void Pop() override;
  void Peek() override { SetInput(false); }
  void UnPeek() override { SetInput(true); }
  void OutEnd() override;
};

}  // namespace vantor

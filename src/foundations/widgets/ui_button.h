#pragma once

#include <utility>

#include "engine/input/touch_target.h"
#include "engine/scene/behaviour.h"

namespace vantor {

/// The game's tappable control: one click at a time, with a punch and the button sound. It ignores
/// taps while its screen is popped.
class UIButton : public Cloneable<UIButton, TouchTarget> {
 public:
  Signal<> ClickEvent;
  /// No punch.
  bool staticAnim = false;
  bool sound = true;

  /// Adds a listener: a lambda, or one of the owner's member functions.
  template <class Owner, class Action>
  UIButton& SetUpEvent(Owner& owner, Action action) {
    ClickEvent.Connect(owner, std::move(action));
    return *this;
  }
  void RemoveEvent(const Object& owner) { ClickEvent.Disconnect(owner); }
  void RemoveAllEvent() { ClickEvent.DisconnectAll(); }

  bool IsLocked() const { return locked; }
  void SetLock(bool on) { locked = on; }
  void Lock() { SetLock(true); }
  void UnLock() { SetLock(false); }
  /// Greys its pictures, but not its text; it still takes taps.
  void SetGrey(bool on);
  /// A button that cannot be used is both locked and grey.
  void SetUsable(bool on) {
    SetLock(!on);
    SetGrey(!on);
  }
  void SetActive(bool on) { GetNode().SetActive(on); }

  /// Accepts the next click at once.
  void ResetState() { cliked = false; }
  /// What an accepted tap does.
  void Click();

  void OnClick(const Pointer&) override;
  void OnDisable() override;
  void Remap(const CloneMap&) override { cliked = punching = false; }

 private:
  Routine Recover();
  void EndPunch();

  Vec2 SizeDefault{1, 1};
  Tween punch;
  RoutineHandle recovery;
  bool punching = false;
  bool cliked = false;
  bool locked = false;
  bool setup = false;
};

/// A control that acts while it is held down, such as one that shows an info frame.
class HoldButton : public Cloneable<HoldButton, TouchTarget> {
 public:
  /// The press has lasted long enough to be a hold.
  Signal<> pointDown;
  /// Every release, of a hold or not.
  Signal<> pointUp;

  template <class Owner, class Down, class Up>
  HoldButton& SetUpEvent(Owner& owner, Down actionDown, Up actionUp) {
    pointDown.Connect(owner, std::move(actionDown));
    pointUp.Connect(owner, std::move(actionUp));
    return *this;
  }
  /// From `pointDown` only.
  void RemoveEvent(const Object& owner) { pointDown.Disconnect(owner); }
  void RemoveAllEvent();
  void SetActive(bool on) { GetNode().SetActive(on); }

  void PointDown();
  void PointUp();

  void OnCreate() override { restingScale = GetNode().Scale().x; }
  void OnPress(const Pointer&) override;
  void OnRelease(const Pointer&) override;

 private:
  float restingScale = 1;
  Tween TimeClick;
};

}  // namespace vantor

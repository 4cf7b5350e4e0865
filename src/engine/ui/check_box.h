#pragma once

#include "engine/input/touch_target.h"
#include "engine/scene/signal.h"

namespace vantor {

/// An on/off switch, which shows its tick while it is on. It starts off.
class CheckBox final : public Cloneable<CheckBox, TouchTarget> {
 public:
  explicit CheckBox(Node& tick);

  /// The new state, whenever the player flips it.
  Signal<bool> ClickEvent;

  bool State() const { return state; }
  /// Shows a state without telling the listeners.
  void SetState(bool on);
  void ChangerState();

  void OnClick(const Pointer&) override { ChangerState(); }
  void Remap(const CloneMap& map) override;

 private:
  Ref<Node> imgTick;
  bool state = false;
};

}  // namespace vantor

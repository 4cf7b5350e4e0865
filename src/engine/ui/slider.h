#pragma once

#include "engine/input/touch_target.h"
#include "engine/scene/signal.h"

namespace vantor {

/// A value from 0 to 1, shown by a bar that stretches across its parent from the left. Disabled, it
/// takes no touches and serves as a progress bar.
class Slider final : public Cloneable<Slider, TouchTarget> {
 public:
  explicit Slider(Node& bar);

  /// The new value, whenever the player moves it.
  Signal<float> changed;

  float Value() const { return value; }
  /// Shows a value without telling the listeners.
  void SetValue(float fraction);

  void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
  bool Drags(Axis) const override { return true; }
  void OnDrag(const Pointer& pointer) override;
  void Remap(const CloneMap& map) override;

 private:
  Ref<Node> bar;
  float value = 0;
};

}  // namespace vantor

/*
 * Turns a press or drag into a fraction of the track's width, shown through the bar's right
 * anchor.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace vantor {

Slider::Slider(Node& bar) : bar(bar) { SetValue(0); }

void Slider::SetValue(float fraction) {
  value = std::clamp(fraction, 0.f, 1.f);
  bar->SetAnchors({0, 0}, {value, 1});
  bar->SetOffsets({0, 0}, {0, 0});
}

void Slider::OnDrag(const Pointer& pointer) {
  const Node& track = *bar->Parent();
  const Rect rect = track.LocalRect();
  if (rect.Size().x <= 0) return;
  const float before = value;
  // From -100 with width 200, a pointer at 50 gives 0.75; `SetValue` clamps positions past the
  // ends.
  SetValue((pointer.In(track).position.x - rect.min.x) / rect.Size().x);
  if (value != before) changed.Emit(value);
}

void Slider::Remap(const CloneMap& map) { map.Apply(bar); }

}  // namespace vantor

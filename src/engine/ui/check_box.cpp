/*
 * Shows a flag through a node's activity: `SetState` sets it without a signal, while
 * `ChangerState` flips it and emits.
 */
#include "engine/ui/check_box.h"

#include "engine/scene/node.h"

namespace vantor {

CheckBox::CheckBox(Node& tick) : imgTick(tick) { SetState(false); }

void CheckBox::SetState(bool on) {
  state = on;
  imgTick->SetActive(on);
}

void CheckBox::ChangerState() {
  SetState(!state);
  ClickEvent.Emit(state);
}

void CheckBox::Remap(const CloneMap& map) { map.Apply(imgTick); }

}  // namespace vantor

/*
 * Emits each drag's movement in the parent's space, so needs a parent.
 */
#include "engine/ui/button.h"

#include "engine/scene/node.h"

namespace vantor {

void DragHandle::OnDrag(const Pointer& pointer) {
  moved.Emit(pointer.In(*GetNode().Parent()).delta);
}

}  // namespace vantor

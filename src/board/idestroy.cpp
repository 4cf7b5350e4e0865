#include "board/idestroy.h"

#include "engine/scene/node.h"

namespace vantor {

void SweepAway(Node& node) {
  Node* parent = node.Parent();
  if (auto* object = node.Get<IDestroy>()) object->SetPoolObject();
  if (node.Parent() != parent) return;
  // A destroyed node would count as a child until the end of the frame.
  node.SetParent(nullptr);
  node.Destroy();
}

void SweepChildren(Node& parent) {
  for (const Ref<Node>& child : parent.Children()) {
    if (child && child->Parent() == &parent) SweepAway(*child);
  }
}

}  // namespace vantor

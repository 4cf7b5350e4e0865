#include "foundations/pools/pooled_object.h"

#include <typeinfo>

#include "foundations/pools/pool_manager.h"
#include "foundations/pools/pool_ticket.h"

namespace vantor {

Node& InstantiateInactive(const Template& prefab, Node* parent) {
  const auto buildSwitchedOff = [&prefab](Node& copy) {
    prefab.build(copy);
    copy.SetActive(false);
  };
  return Template{prefab.name, buildSwitchedOff}.Instantiate(parent);
}

PoolTicket* PoolTicket::Of(const Node& copy) {
  const auto& components = copy.Components();
  for (auto component = components.rbegin(); component != components.rend(); ++component) {
    if (typeid(**component) == typeid(PoolTicket) && !(*component)->IsRemoved()) {
      return static_cast<PoolTicket*>(component->get());
    }
  }
  return nullptr;
}

IPoolable* PoolTicket::Poolable() {
  // Components join only at the end, after the ticket. While the ticket is last and their number
  // holds, they are those of the last look; one that was removed since then matters only if it was
  // the one found.
  const auto& components = GetNode().Components();
  const bool unchanged = componentsSeen == components.size() && components.back().get() == this;
  if (unchanged && !(poolableComponent && poolableComponent->IsRemoved())) return poolable;

  poolable = nullptr;
  poolableComponent = nullptr;
  for (const auto& component : components) {
    if (component->IsRemoved()) continue;
    if (auto* found = dynamic_cast<IPoolable*>(component.get())) {
      poolable = found;
      poolableComponent = component.get();
      break;
    }
  }
  componentsSeen = components.back().get() == this ? components.size() : 0;
  return poolable;
}

void PooledObject::ReturnToPool() {
  Node& copy = GetNode();
  const auto* ticket = PoolTicket::Of(copy);
  if (ticket && ticket->idle) return;
  if (!ticket) copy.SetParent(nullptr);
  Recycle(copy);
}

}  // namespace vantor

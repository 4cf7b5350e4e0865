#include "foundations/pools/pooled_object.h"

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

void PooledObject::ReturnToPool() {
  Node& copy = GetNode();
  const auto* ticket = copy.Get<PoolTicket>();
  if (ticket && ticket->idle) return;
  if (!ticket) copy.SetParent(nullptr);
  Recycle(copy);
}

}  // namespace vantor

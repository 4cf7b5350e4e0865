/*
 * Keeps a stack of idle copies for each template name, every pool on a node of its own beneath a
 * shared root. A copy gets a ticket that points back to its pool, and the ticket's `idle` flag
 * tells whether it is in the stack or in use.
 */
#include "foundations/pools/object_pool.h"

#include <unordered_map>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "foundations/pools/pool_ticket.h"
#include "foundations/pools/pooled_object.h"

namespace vantor {
namespace {

struct ObjectPools {
  Ref<Node> root;
  std::unordered_map<std::string, Ref<ObjectPool>> byTemplate;
};

}  // namespace

ObjectPool& ObjectPool::GetPool(const Template& prefab) {
  auto& pools = Engine::Service<ObjectPools>();
  if (!pools.root) {
    pools.root = Scene::Current().Create("ObjectPool");
    pools.root->KeepAcrossScenes();
  }
  // Found by name alone: a second template with the same name shares the first one's pool, and
  // with it the first one's `build`.
  Ref<ObjectPool>& pool = pools.byTemplate[prefab.name];
  if (!pool) pool = pools.root->AddChild(prefab.name + "Pool").Add<ObjectPool>(prefab);
  return *pool;
}

Node& ObjectPool::GetObject() {
  while (!availableObjects.empty()) {
    const Ref<Node> copy = std::move(availableObjects.back());
    availableObjects.pop_back();
    if (!IsReusable(copy)) continue;
    PoolTicket::Of(*copy)->idle = false;
    copy->BeginNewLife();
    copy->SetActive(true);
    return *copy;
  }
  // The ticket is added within the build, so the copy has it by the time it is handed out.
  const auto buildWithTicket = [this](Node& copy) {
    prefab.build(copy);
    copy.Add<PoolTicket>().pool = *this;
  };
  return Template{prefab.name, buildWithTicket}.Instantiate(&GetNode());
}

void ObjectPool::AddObject(Node& copy) {
  auto* ticket = PoolTicket::Of(copy);
  // Without the test of `idle`, a copy returned twice would be listed twice and go to two callers.
  if (!ticket || ticket->idle || copy.IsDestroyed()) return;
  ticket->idle = true;
  copy.SetActive(false);
  copy.SetParent(&GetNode(), Keep::Local);
  if (auto* poolable = ticket->Poolable()) poolable->OnRecycleCallback();
  copy.BeginNewLife();
  // Pushed after the hook, so that a `GetObject` called from there cannot hand out this copy.
  availableObjects.emplace_back(copy);
}

}  // namespace vantor

/*
 * Spawns copies of templates and takes them back for reuse, listed by template name. `Spawn`
 * prefers an idle copy and builds one otherwise; `Track` gives a new copy its ticket and lists it,
 * and `Recycle` follows the ticket back to the idle list. The ticket also tells whose a copy is:
 * one with a `pool` belongs to an `ObjectPool`, one without to the manager. A copy with no ticket
 * is destroyed when it is recycled.
 */
#include "foundations/pools/pool_manager.h"

#include <algorithm>

#include "engine/guarded.h"
#include "foundations/pools/object_pool.h"
#include "foundations/pools/pool_ticket.h"

namespace vantor {
namespace {

/// A list of copies this short is never swept.
constexpr std::size_t kLeastSwept = 16;
/// Past so many places of templates, most of them passing ones, those known are forgotten.
constexpr std::size_t kMostKnownPlaces = 256;

/// Whether a copy with that ticket is the `PoolManager`'s and out in play.
bool IsHandedOut(const PoolTicket* ticket, const Node& copy) {
  return ticket && !ticket->pool && !ticket->idle && !copy.IsDestroyed();
}

IPoolable* PoolableOf(Node& copy) {
  PoolTicket* ticket = PoolTicket::Of(copy);
  return ticket ? ticket->Poolable() : copy.Get<IPoolable>();
}

void DestroyUnpooled(Node& copy) {
  Logs::Log("[PoolManager] Destroy '" + copy.Name() + "' cause of it never register with pooled.");
  copy.Destroy();
}

}  // namespace

Node* PoolManager::Spawn(const Template& prefab, Node* parent, const SpawnAt& at) {
  if (!prefab) {
    Logs::LogError("[PoolManager] Cannot spawn a null prefab!");
    return nullptr;
  }
  Node* copy = TakeIdle(prefab);
  if (copy) {
    PoolTicket::Of(*copy)->idle = false;
    copy->BeginNewLife();
    copy->SetParent(parent, Keep::Local);
  } else {
    copy = &InstantiateInactive(prefab, parent);
    // A copy that meets none of these conditions gets no ticket, and so is not kept for reuse.
    if (at.registerPoolIfNeed || HasPooled(prefab) || copy->Get<IPoolable>()) {
      Track(*copy, prefab, false);
    }
  }
  // Placed while still inactive, so that whatever runs on activation does not see the position of
  // an earlier life.
  copy->SetPosition(at.position);
  copy->SetScale(at.scale);
  copy->SetRotation(at.rotation);
  copy->SetActive(true);
  if (auto* poolable = PoolableOf(*copy)) poolable->OnSpawnCallback();
  return copy;
}

PoolManager::Copies* PoolManager::Find(const Template& prefab) {
  const auto known = byPlace.find(&prefab);
  // The key is an address, which another template may occupy once a passing one is gone, so the
  // name has to match too.
  if (known != byPlace.end() && known->second.name == prefab.name) return known->second.copies;
  const auto found = pooledObjects.find(prefab.name);
  if (found == pooledObjects.end()) return nullptr;
  if (byPlace.size() >= kMostKnownPlaces) byPlace.clear();
  // Keeps the address of the map's value, as tickets do, so entries of `pooledObjects` must not
  // move or be erased while either is in use.
  byPlace[&prefab] = {found->first, &found->second};
  return &found->second;
}

Node* PoolManager::TakeIdle(const Template& prefab) {
  Copies* const copies = Find(prefab);
  if (!copies) return nullptr;
  for (auto& idle = copies->idle; !idle.empty();) {
    // Taken from the front while `Recycle` adds at the back, so the copy that has been idle
    // longest goes out first.
    const Ref<Node> copy = std::move(idle.front());
    idle.pop_front();
    if (IsReusable(copy)) return copy.Get();
  }
  return nullptr;
}

void PoolManager::Track(Node& copy, const Template& prefab, bool idle) {
  auto& ticket = copy.Add<PoolTicket>();
  ticket.prefab = prefab.name;
  ticket.idle = idle;
  Copies& copies = pooledObjects[prefab.name];
  ticket.copies = &copies;
  ticket.managerStamp = stamp;
  // Swept only once the list has doubled since the last sweep: a pool that grows by a whole volley
  // of copies in one frame must not read every copy it has for each new one.
  if (copies.all.size() >= 2 * std::max(copies.sweptTo, kLeastSwept)) {
    std::erase(copies.all, nullptr);
    copies.sweptTo = copies.all.size();
  }
  copies.all.emplace_back(copy);
  if (idle) copies.idle.emplace_back(copy);
}

void PoolManager::Recycle(Node& copy) {
  PoolTicket* const found = PoolTicket::Of(copy);
  // A copy that is already idle fails this test too, so recycling it a second time destroys it.
  // `RecycleAll` asks `HasSpawned` first for that reason.
  if (!IsHandedOut(found, copy)) return DestroyUnpooled(copy);
  auto& ticket = *found;
  ticket.idle = true;
  copy.SetParent(&GetNode());
  if (auto* poolable = ticket.Poolable()) poolable->OnRecycleCallback();
  copy.SetActive(false);
  copy.BeginNewLife();
  // Listed last, so that a spawn made by one of its own hooks cannot be handed this very copy.
  Copies& copies = ticket.managerStamp == stamp ? *ticket.copies : pooledObjects[ticket.prefab];
  copies.idle.emplace_back(copy);
}

void PoolManager::RecycleAll(const Copies& copies) {
  // Walks a copy of the list, because a recycle hook may spawn, and `Track` would then grow or
  // sweep `all` in the middle of the loop.
  for (const Ref<Node>& copy : std::vector(copies.all)) {
    if (copy && HasSpawned(*copy)) Guarded([&] { Recycle(*copy); });
  }
}

void PoolManager::RecycleAll(const Template& prefab) {
  if (HasPooled(prefab)) RecycleAll(pooledObjects[prefab.name]);
}

void PoolManager::RecycleAll() {
  for (const auto& [name, copies] : pooledObjects) RecycleAll(copies);
}

void PoolManager::RegisterPool(const Template& prefab, int initialPoolSize) {
  if (!prefab) return;
  pooledObjects.try_emplace(prefab.name);
  // Counts idle copies and not those in play: with 3 idle, 4 in play and a size of 5, two are
  // made.
  for (int idle = IdleCount(prefab); idle < initialPoolSize; ++idle) {
    Track(InstantiateInactive(prefab, &GetNode()), prefab, true);
  }
}

// Recycling first turns the copies in play into idle ones, which the second step then destroys.
// The emptied entry stays in the map, so pointers to it remain valid.
void PoolManager::UnRegisterPool(const Template& prefab) {
  RecycleAll(prefab);
  DestroyPooled(prefab);
}

void PoolManager::DestroyIdle(Copies& copies) {
  // The list is emptied before the first `Destroy`, so a change to `idle` during the loop cannot
  // disturb the walk.
  for (const Ref<Node>& copy : std::exchange(copies.idle, {})) {
    if (copy) copy->Destroy();
  }
}

void PoolManager::DestroyPooled(const Template& prefab) {
  if (HasPooled(prefab)) DestroyIdle(pooledObjects[prefab.name]);
}

void PoolManager::DestroyAll() {
  RecycleAll();
  for (auto& [name, copies] : pooledObjects) DestroyIdle(copies);
}

bool PoolManager::HasSpawned(const Node& copy) const {
  return IsHandedOut(PoolTicket::Of(copy), copy);
}

int PoolManager::IdleCount(const Template& prefab) const {
  const auto found = pooledObjects.find(prefab.name);
  if (found == pooledObjects.end()) return 0;
  return static_cast<int>(std::ranges::count_if(found->second.idle, IsReusable));
}

void Recycle(Node& copy) {
  const auto* ticket = PoolTicket::Of(copy);
  // The pool is tried first, since `PoolManager::Recycle` would destroy a copy that has one. With
  // no manager present, even a copy with a ticket is destroyed.
  if (ticket && ticket->pool) {
    ticket->pool->AddObject(copy);
  } else if (ticket && PoolManager::Initialized()) {
    PoolManager::Instance()->Recycle(copy);
  } else {
    DestroyUnpooled(copy);
  }
}

}  // namespace vantor

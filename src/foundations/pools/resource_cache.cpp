/*
 * Keeps templates by name in one store held as an engine service, and makes copies from them.
 * `LoadAll` and `Load` fill the store and `Find` reads it; copies then come from the template's
 * `ObjectPool` or straight from the template. `PoolCache` adds to the same store, so a key first
 * offered there can afterwards be found by name as well.
 */
#include "foundations/pools/resource_cache.h"

#include <map>
#include <set>

#include "engine/engine.h"
#include "foundations/pools/object_pool.h"
#include "foundations/pools/pooled_object.h"
#include "platform/log.h"

namespace vantor {
namespace {

struct Cached {
  std::map<std::string, Template, std::less<>> cache;
  std::set<std::string> loadedPath;
};

Cached& State() { return Engine::Service<Cached>(); }

}  // namespace

void ResourceCache::LoadAll(const std::string& path, std::vector<Template> templates) {
  // The path alone decides: a second call with it is dropped, even if it brings other templates.
  if (!State().loadedPath.insert(path).second) return;
  for (Template& prefab : templates) Load(std::move(prefab));
}

void ResourceCache::Load(Template prefab) {
  if (!prefab) return;
  // The name is copied into the map as the key before the move takes it away.
  Template& entry = State().cache[prefab.name];
  entry = std::move(prefab);
}

const Template* ResourceCache::Find(std::string_view key) {
  const auto found = State().cache.find(key);
  return found == State().cache.end() ? nullptr : &found->second;
}

Node* ResourceCache::Instantiate(std::string_view key, Node* parent, Keep keep) {
  const Template* prefab = Find(key);
  if (!prefab) {
    Log::Error("null key {}", key);
    return nullptr;
  }
  Node& copy = prefab->Instantiate();
  if (parent) copy.SetParent(parent, keep);
  return &copy;
}

Node* ResourceCache::InstantiatePooled(std::string_view key, Node* parent) {
  const Template* prefab = Find(key);
  if (!prefab) {
    Log::Error("Null key : {}", key);
    return nullptr;
  }
  Node& copy = ObjectPool::GetPool(*prefab).GetObject();
  copy.SetName(prefab->name);
  if (parent) copy.SetParent(parent);
  return &copy;
}

Node& ResourceCache::PoolCache(const Template& prefab, std::string_view key, Vec2 position,
                               Node* parent, Keep keep) {
  const std::string name(key);
  // An entry already under the key wins and `prefab` is ignored. Otherwise the new entry is named
  // after the key, not after `prefab.name`.
  Node& copy = State().cache.try_emplace(name, name, prefab.build).first->second.Instantiate();
  copy.SetPosition(position);
  if (parent) copy.SetParent(parent, keep);
  return copy;
}

Node& ResourceCache::PoolCacheSpawned(const Template& prefab, std::string_view key, Vec2 position,
                                      Node* parent, Keep keep) {
  Node& copy = PoolCache(prefab, key, position, parent, keep);
  if (auto* poolable = copy.Get<IPoolable>()) poolable->OnSpawnCallback();
  return copy;
}

}  // namespace vantor

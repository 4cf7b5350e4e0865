#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace vantor {

/// The templates that the game asks for by name: enemies, powerups, balls and board items.
class ResourceCache {
 public:
  /// Caches a family of templates under their own names, once for each `path`. A later template
  /// replaces an earlier one of its name: `LoadAll("Prefabs/Enemies", EnemyTemplates())`.
  static void LoadAll(const std::string& path, std::vector<Template> templates);
  static void Load(Template prefab);
  /// The template of that name, or none, without complaint.
  static const Template* Find(std::string_view key);

  /// The `T` of a copy from the template's `ObjectPool`. The copy is enabled before it is moved
  /// under `parent`. Empty, with an error line, for an unknown name.
  template <class T>
  static Ref<T> Instantiate(std::string_view key, Node* parent) {
    Node* copy = InstantiatePooled(key, parent);
    return copy ? copy->Get<T>() : nullptr;
  }
  /// A copy that belongs to no pool. None, with an error line, for an unknown name.
  static Node* Instantiate(std::string_view key, Node* parent, Keep keep);

  /// A copy, belonging to no pool, of the first template that was ever offered under `key`.
  static Node& PoolCache(const Template& prefab, std::string_view key, Vec2 position, Node* parent,
                         Keep keep = Keep::World);
  /// The same, and then calls the copy's `OnSpawnCallback`.
  static Node& PoolCacheSpawned(const Template& prefab, std::string_view key, Vec2 position,
                                Node* parent, Keep keep = Keep::World);

 private:
  static Node* InstantiatePooled(std::string_view key, Node* parent);
};

}  // namespace vantor

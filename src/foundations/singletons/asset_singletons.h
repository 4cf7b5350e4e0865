#pragma once

#include <fmt/format.h>

#include <optional>

#include "engine/assets/document.h"
#include "foundations/pools/resource_cache.h"
#include "foundations/singletons/scene_singleton.h"

namespace vantor {

/// A manager that makes itself from the cached template named `ResourcePath()`.
template <class T>
class SingletonResourcesPrefab : public ASingletonMono<T> {
 public:
  static std::string ResourcePath() {
    return fmt::format("Prefabs/{0}/{0}", SimpleName(typeid(T)));
  }
  /// Empty, with an error line, if there is no such template or it holds no `T`.
  static const Ref<T>& Instance() { return SingletonResourcesPrefab::Lookup(Instantiate); }

 private:
  static T* Instantiate() {
    const Template* prefab = ResourceCache::Find(ResourcePath());
    T* made = prefab ? prefab->Instantiate().template Get<T>() : nullptr;
    if (!made) {
      const char* fault = prefab ? "Component not found in object" : "Wrong resources path";
      LogSingletonError(typeid(T), fmt::format("{}: {}!", fault, ResourcePath()));
    }
    return made;
  }
};

template <class T>
using SingletonResourcesPrefabAlive = KeptAlive<SingletonResourcesPrefab<T>>;

/// A data record of which the running engine has one, made fresh on first use.
template <class T>
class SingletonScriptable {
 public:
  virtual ~SingletonScriptable() = default;

  static bool Initialized() { return Registered() != nullptr; }

  /// None if it has not been made by the time the app quits.
  static T* Instance() {
    if (!Initialized() && !Engine::Current().IsQuitting() && (Registered() = T::Make())) {
      Registered()->Initialize();
      LogSingleton(T::kFamily, typeid(T), "Initialized.");
    }
    return static_cast<T*>(Registered().get());
  }

  /// Ends the present one, if there is one; the next lookup makes another.
  static void Dispose() {
    if (std::exchange(Registered(), nullptr)) LogSingleton(T::kFamily, typeid(T), "Destroyed.");
  }

 protected:
  static constexpr std::string_view kFamily = "SingletonScriptable";

  static std::unique_ptr<T> Make() { return std::make_unique<T>(); }
  virtual void Initialize() {}

 private:
  static auto& Registered() { return Engine::Service<std::unique_ptr<SingletonScriptable>>(); }
};

/// The same, but constructed from the `Document` of the asset at `ResourcePath()`, plus ".json".
template <class T>
class SingletonResourcesScriptable : public SingletonScriptable<T> {
 public:
  static std::string ResourcePath() {
    return fmt::format("Scriptable/{0}/{0}", SimpleName(typeid(T)));
  }

 private:
  friend class SingletonScriptable<T>;
  static constexpr std::string_view kFamily = "SingletonResourcesScriptable";

  static std::unique_ptr<T> Make() {
    std::optional<Document> stored;
    try {
      stored = Document::LoadAsset(ResourcePath() + ".json");
    } catch (const BadDocument&) {
      Logs::LogError(fmt::format("[{}][{}] Wrong resources path: {}!", kFamily,
                                 SimpleName(typeid(T)), ResourcePath()));
      return nullptr;
    }
    return std::make_unique<T>(*stored);
  }
};

}  // namespace vantor

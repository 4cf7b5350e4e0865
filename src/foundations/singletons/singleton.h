#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/engine.h"

namespace vantor {

/// Writes "[family][Type] what" if the log of singletons is on.
void LogSingleton(std::string_view family, const std::type_info& type, std::string_view what);

/// A plain object of which the running engine has one, made on first use.
template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  static T* Instance() {
    auto& instance = Engine::Service<Registration>().instance;
    if (!instance) {
      instance = std::make_unique<T>();
      instance->Initialize();
      LogSingleton("Singleton", typeid(T), "Initialized");
    }
    return static_cast<T*>(instance.get());
  }

  /// Ends the present one, if there is one; the next lookup makes another.
  static void Dispose() {
    auto& instance = Engine::Service<Registration>().instance;
    if (!instance) return;
    instance->OnDispose();
    instance.reset();
    LogSingleton("Singleton", typeid(T), "Destroyed.");
  }

 protected:
  virtual void Initialize() {}
  virtual void OnDispose() {}

 private:
  struct Registration {
    std::unique_ptr<Singleton> instance;
  };
};

}  // namespace vantor

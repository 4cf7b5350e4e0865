#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "foundations/logs.h"
#include "foundations/singletons/singleton.h"

namespace vantor {

/// Writes "[SingletonMono][Type] what" as an error, always.
void LogSingletonError(const std::type_info& type, std::string_view what);

/// A behaviour of which the running engine has one. It registers when it is created or first looked
/// up, whichever comes first, and a second copy destroys itself.
template <class T>
class ASingletonMono : public Behaviour {
 public:
  /// Whether one is registered now. Unlike `Instance`, it neither searches nor complains.
  static bool Initialized() { return static_cast<bool>(Slot().instance); }

  /// Does nothing; looking the singleton up to call it is the point.
  virtual void Preload() {}
  void Dispose() { GetNode().Destroy(); }

  void OnCreate() override {
    Ref<T>& instance = Slot().instance;
    if (!instance) instance = static_cast<T&>(*this);
    if (!IsRegistered()) {
      Note("Initialized multiple times");
      GetNode().Destroy();
      return;
    }
    if (KeepAlive()) GetNode().KeepAcrossScenes();
    Note(KeepAlive() ? "Initialized. KeepAlive=True" : "Initialized. KeepAlive=False");
    OnAwake();
  }

  void OnDestroy() override {
    if (!IsRegistered()) return;
    Slot() = {.instance = nullptr, .destroyed = true};
    Note("Destroyed.");
  }

  /// The registration stays, for whoever saves on the way out.
  void OnAppQuit() override { Slot().destroyed = true; }

 protected:
  /// Whether it survives the loading of another scene.
  virtual bool KeepAlive() const { return false; }
  /// The place for a manager's own creation work.
  virtual void OnAwake() {}

  /// The registered one; failing that, and unless one has been destroyed, what `provide` gives.
  static const Ref<T>& Lookup(T* (*provide)()) {
    Registration& slot = Slot();
    if (!slot.instance && !slot.destroyed) slot.instance = provide();
    return slot.instance;
  }

  static T* FindInScene() {
    for (T* found : Scene::Current().Root().GetAllInChildren<T>()) {
      if (found->GetNode().IsActive()) return found;
    }
    return nullptr;
  }

 private:
  struct Registration {
    Ref<T> instance;
    bool destroyed = false;
  };

  static Registration& Slot() { return Engine::Service<Registration>(); }
  static void Note(std::string_view what) { LogSingleton("SingletonMono", typeid(T), what); }
  bool IsRegistered() const { return Slot().instance.Get() == this; }
};

/// A manager that a scene's builder places: `class LevelManager : public
/// SingletonBind<LevelManager>`.
template <class T>
class SingletonBind : public ASingletonMono<T> {
 public:
  /// Empty, with an error line, if no scene holds one.
  static const Ref<T>& Instance() {
    return SingletonBind::Lookup([] {
      T* found = SingletonBind::FindInScene();
      if (!found) LogSingletonError(typeid(T), "must be added to scene before run! Instance=null");
      return found;
    });
  }
};

/// A manager that makes itself a node when no scene holds one.
template <class T>
class SingletonFree : public ASingletonMono<T> {
 public:
  static const Ref<T>& Instance() {
    return SingletonFree::Lookup([] {
      T* found = SingletonFree::FindInScene();
      return found ? found : &Scene::Current().Create(SimpleName(typeid(T))).Add<T>();
    });
  }
};

/// The same kind of singleton, but surviving the loading of another scene.
template <class Base>
class KeptAlive : public Base {
 protected:
  bool KeepAlive() const override { return true; }
};

template <class T>
using SingletonBindAlive = KeptAlive<SingletonBind<T>>;
template <class T>
using SingletonFreeAlive = KeptAlive<SingletonFree<T>>;

}  // namespace vantor

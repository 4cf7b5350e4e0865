#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "engine/scene/ref.h"

namespace vantor {

class CloneMap;
class Node;

/// What a component is to the walk that draws the scene, which has no time for casts.
enum class DrawRole : std::uint8_t { None, Drawable, Canvas, FadeGroup, ClipMask, SortingGroup };

/// One bit for each role, so that a node can say at once which roles its components play.
constexpr std::uint8_t RoleBit(DrawRole role) {
  return static_cast<std::uint8_t>(1u << static_cast<unsigned>(role));
}

/// One aspect of a node: a picture, a collider, a rule. The engine calls its hooks; a frame hook is
/// called only for classes that override it.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& original) : Object(original), enabled(original.enabled) {}

  Node& GetNode() const { return *node; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool on);
  /// Enabled, on a node that is active in the hierarchy.
  bool IsLive() const { return live; }
  /// Disables it now and takes it off its node at the end of the frame.
  void Remove();
  bool IsRemoved() const { return removed; }

  /// Once, when its node first becomes active; the whole template has been built and wired by then.
  virtual void OnCreate() {}
  /// Each time it becomes live; every creation hook of the same activation has run.
  virtual void OnEnable() {}
  /// Once, at the beginning of the first frame in which it is live.
  virtual void Start() {}
  virtual void Update() {}
  /// Each frame, just after the tweens: the place for rigs and particles.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  /// Each frame, after everything that the game does: the place for layouts.
  virtual void Arrange() {}
  virtual void OnDisable() {}
  /// At the end of the frame in which it was destroyed, if `OnCreate` ever ran.
  virtual void OnDestroy() {}

  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}

  /// A copy for a clone of its node; by default the clone goes without. See `Cloneable`.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  /// Called on that copy, to point its references at the clone's own nodes and components.
  virtual void Remap(const CloneMap& /*map*/) {}

  virtual DrawRole GetDrawRole() const { return DrawRole::None; }
  /// A drawable tells its node how it sorts and whether it is faded out, through `Mirror`.
  virtual void NoteLooks() {}
  /// The same, read from what was noted when it was attached: the walks ask it of every component.
  DrawRole Role() const { return role; }
  /// Until when its frame hooks pass it over, by `Time::Now`; a time gone by means not at all.
  double PassedOverUntil() const { return asleepUntil; }

 protected:
  /// Passes over its frame hooks until `Time::Now` reaches that time, which the time scale drives,
  /// or until it next becomes live, whichever comes first: for one that only waits for a time that
  /// it knows, such as the end of an effect. A time already past wakes it at once.
  void PassOverUntil(double time) {
    if (time < asleepUntil) WakeEarly();
    asleepUntil = time;
  }
  /// Keeps on its node its sorting as one number and whether it is faded out, for the walk that
  /// orders the drawing.
  void Mirror(std::uint64_t sortKey, bool shows) const;

 private:
  friend class Node;
  friend class Scene;

  /// The frame hooks, in the order of their bits in `hooks`.
  enum Hook { kUpdate, kAnimate, kLateUpdate, kArrange, kHookCount };

  template <class T>
  static constexpr std::uint8_t HooksOf() {
    using Inherited = void (Component::* &&)();
    return !requires { requires std::same_as<decltype(&T::Update)&&, Inherited>; }
    << kUpdate | !requires { requires std::same_as<decltype(&T::Animate)&&, Inherited>; }
    << kAnimate | !requires { requires std::same_as<decltype(&T::LateUpdate)&&, Inherited>; }
    << kLateUpdate | !requires { requires std::same_as<decltype(&T::Arrange)&&, Inherited>; }
    << kArrange;
  }

  void Create();
  /// Runs `OnEnable` or `OnDisable` if whether it should be live has changed.
  void Reconcile();
  /// Tells the hooks, which may have noted that it sleeps, that it is about to wake sooner.
  void WakeEarly();

  Node* node = nullptr;
  DrawRole role = DrawRole::None;
  std::uint8_t hooks = 0;
  std::uint8_t listedHooks = 0;
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool started = false;
  bool removed = false;
  double asleepUntil = 0;
};

/// Makes `Self` part of its node's clones, by its copy constructor:
/// `class Image : public Cloneable<Image, Drawable>`.
template <class Self, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
};

}  // namespace vantor

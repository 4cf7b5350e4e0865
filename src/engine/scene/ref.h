#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace vantor {

struct Track;

/// What remains of an object for as long as anything still refers to it.
struct Lifeline {
  std::uint32_t holders = 1;
  std::uint32_t life = 1;
  bool alive = true;
  /// The last tween started on the object that still runs, threaded through the others: each of
  /// them holds the object's lifeline, so it lasts as long as they do.
  mutable Track* tweens = nullptr;

  /// Tells the tweens threaded from `tweens` that the life that they were started on is over.
  void EndTweens() const;

  void Hold() { ++holders; }
  void Release() {
    if (--holders == 0) Free();
  }

 private:
  void Free();
};

/// The base of everything that a `Ref` can name, and that can own a tween, a routine or a listener.
class Object {
 public:
  Object();
  /// A copy is a new object: references to the original do not name it.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  /// Tells objects apart even after one has gone and another has taken its address.
  const Lifeline* Identity() const { return lifeline; }

 private:
  template <class>
  friend class Ref;
  friend class Node;

  /// Empties every reference that was pinned with `ThisLife`.
  void EndLife() {
    ++lifeline->life;
    if (lifeline->tweens) lifeline->EndTweens();
  }

  Lifeline* lifeline;
};

/// Throws; the frame loop logs it and carries on with the next callback.
[[noreturn]] void FailOnEmptyRef(const std::type_info& refType);

/// A reference that reads as empty once its object is destroyed. `T` may be only declared where a
/// `Ref<T>` is stored, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : Ref(object, object ? LifelineOf(*object) : nullptr, kAnyLife) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.Get(), other.Get() ? other.lifeline : nullptr, other.life) {}
  /// Names a part of an object, such as an interface that it implements, for as long as it lives.
  Ref(const Object& whole, T& part) : Ref(&part, whole.lifeline, kAnyLife) {}

  Ref(const Ref& other) : Ref(other.object, other.lifeline, other.life) {}
  Ref(Ref&& other) noexcept { Swap(other); }
  Ref& operator=(Ref other) noexcept {
    Swap(other);
    return *this;
  }
  ~Ref() {
    if (lifeline) lifeline->Release();
  }

  T* Get() const {
    const bool present =
        lifeline && lifeline->alive && (life == kAnyLife || life == lifeline->life);
    return present ? object : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* present = Get();
    if (!present) FailOnEmptyRef(typeid(Ref));
    return present;
  }

  /// The identity of the object it was made for, even once that object has gone.
  const Lifeline* Identity() const { return lifeline; }

  /// The same reference, but also empty once a pool has taken the object back or reused it.
  Ref ThisLife() const { return Get() ? Ref(object, lifeline, lifeline->life) : Ref(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  template <class>
  friend class Ref;
  static constexpr std::uint32_t kAnyLife = 0;

  Ref(T* object, Lifeline* lifeline, std::uint32_t life)
      : object(object), lifeline(lifeline), life(life) {
    if (lifeline) lifeline->Hold();
  }

  static Lifeline* LifelineOf(T& target) {
    if constexpr (std::derived_from<T, Object>) {
      return static_cast<const Object&>(target).lifeline;
    } else {
      return dynamic_cast<const Object&>(target).lifeline;  // an interface of some object
    }
  }

  void Swap(Ref& other) noexcept {
    std::swap(object, other.object);
    std::swap(lifeline, other.lifeline);
    std::swap(life, other.life);
  }

  T* object = nullptr;
  Lifeline* lifeline = nullptr;
  std::uint32_t life = kAnyLife;
};

/// A reference to a pooled object that is empty once its present life is over.
template <class T>
Ref<T> ThisLife(T& object) {
  return Ref<T>(object).ThisLife();
}

}  // namespace vantor

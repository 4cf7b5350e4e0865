#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace vantor {

/// Something that happens to one object, and the listeners who want to hear of it. A listener goes
/// when its owner is destroyed. Listeners may connect, disconnect or destroy the sender while it is
/// emitting; those removed meanwhile are skipped, and those added hear the next one.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  /// A clone of a widget starts with no listeners.
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }

  /// Adds a listener; connecting the same one twice makes it run twice.
  void Connect(Object& owner, std::function<void(Args...)> callback) {
    std::erase_if(slots, [](const auto& slot) { return !slot->owner; });
    slots.push_back(std::make_shared<Slot>(Slot{owner, std::move(callback)}));
  }

  /// Adds one of the owner's own operations as a listener.
  template <class Owner, class Class, class Result, class... Params>
  void Connect(Owner& owner, Result (Class::*operation)(Params...)) {
    Connect(owner, [&owner, operation](Args... args) { (owner.*operation)(args...); });
  }

  void Disconnect(const Object& owner) {
    for (const auto& slot : slots) {
      if (slot->owner == &owner) slot->owner = nullptr;
    }
  }

  void DisconnectAll() {
    for (const auto& slot : slots) slot->owner = nullptr;
    slots.clear();
  }

  bool HasListeners() const {
    return std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return !!slot->owner; });
  }

  void Emit(Args... args) const {
    const auto snapshot = slots;
    for (const auto& slot : snapshot) {
      if (slot->owner) slot->callback(args...);
    }
  }

 private:
  struct Slot {
    Ref<Object> owner;
    std::function<void(Args...)> callback;
  };
  std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace vantor

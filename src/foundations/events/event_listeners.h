#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "foundations/events/event_dispatcher.h"

namespace vantor {

/// Lets a node answer one integer event without a behaviour of its own.
class EventListenerBase : public Component {
 public:
  /// Starts listening at once.
  template <class Callback>
  void SetListener(int id, Callback callback) {
    listener = [this, id, callback](bool on) {
      on ? Bus().AddListener(id, *this, callback) : Bus().RemoveListener(id, *this, callback);
    };
    Listen(true);
  }

 protected:
  void Listen(bool on) const {
    if (listener) listener(on);
  }

 private:
  std::function<void(bool)> listener;
};

/// Listens while it is enabled.
class EvenDisableListener : public EventListenerBase {
 public:
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
};

/// Listens until it is destroyed.
class EventDestroyListener : public EventListenerBase {
 public:
  void OnCreate() override { Listen(true); }
  void OnDestroy() override { Listen(false); }
};

}  // namespace vantor

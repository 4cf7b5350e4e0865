#pragma once

#include <any>
#include <concepts>
#include <type_traits>

#include "foundations/events/event_key.h"
#include "foundations/events/event_observer.h"
#include "foundations/singletons/singleton.h"

namespace vantor {

/// The game's one publish-subscribe bus. A send reaches every listener before it returns.
///
/// A listener is an owner and a callback: one of the owner's member functions, or a lambda. It goes
/// when the owner is destroyed, but stays while the owner is only disabled or idle in its pool.
///
///     Bus().AddListener(EventKey::NewWave, *this, &Hud::OnNewWave);
///     Bus().AddListener(*this, &Hud::OnCombo);  // takes a const EventKey::EventRefreshCombo&
///     Bus().AddListener<EventKey::EnemyDied>(*this, [this] { ++kills; });
///     Bus().RemoveListeners(*this);
///
///     Bus().Dispatch(EventKey::NewWave);
///     Bus().Dispatch(EventKey::EventRefreshCombo{.Combo = 3});
class EventDispatcher : public Singleton<EventDispatcher> {
 public:
  EventDispatcher();

  // Integer events. A callback takes nothing, or the payload as a `const std::any&`.

  template <std::derived_from<Object> Owner, class Callback>
  void AddListener(int id, Owner& owner, Callback callback) {
    intEventObserver.Add(id, owner, CallbackIdentity(callback), Bind<std::any>(owner, callback));
  }
  template <class Callback>
  void RemoveListener(int id, const Object& owner, Callback callback) {
    intEventObserver.Remove(id, owner, CallbackIdentity(callback));
  }
  void Dispatch(int id) { intEventObserver.Dispatch(id, nullptr); }
  void Dispatch(int id, const std::any& payload) { intEventObserver.Dispatch(id, &payload); }

  // Typed events. A callback takes nothing, or the record.

  template <class Event, std::derived_from<Object> Owner, class Callback>
  void AddListener(Owner& owner, Callback callback) {
    paramsEventObserver.Add(KeyOf<Event>(), owner, CallbackIdentity(callback),
                            Bind<Event>(owner, callback));
  }
  template <class Event, class Callback>
  void RemoveListener(const Object& owner, Callback callback) {
    paramsEventObserver.Remove(KeyOf<Event>(), owner, CallbackIdentity(callback));
  }
  /// The same two for a member function, whose parameter names the event.
  template <std::derived_from<Object> Owner, class Class, class Event>
  void AddListener(Owner& owner, void (Class::*operation)(Event)) {
    AddListener<std::remove_cvref_t<Event>>(owner, operation);
  }
  template <std::derived_from<Object> Owner, class Class, class Event>
  void RemoveListener(const Owner& owner, void (Class::*operation)(Event)) {
    RemoveListener<std::remove_cvref_t<Event>>(owner, operation);
  }
  template <class Event>
  requires std::is_class_v<Event>
  void Dispatch(const Event& event = {}) { paramsEventObserver.Dispatch(KeyOf<Event>(), &event); }

  /// Removes every listener of that owner: all that an `OnDisable` needs.
  void RemoveListeners(const Object& owner);

 private:
  template <class Event>
  static EventObserver::Key KeyOf() {
    return reinterpret_cast<EventObserver::Key>(&typeid(Event));
  }

  template <class Payload, class Owner, class Callback>
  static EventObserver::Callback Bind(Owner& owner, Callback callback) {
    if constexpr (std::is_member_function_pointer_v<Callback>) {
      return Adapt<Payload>(std::bind_front(callback, &owner));
    } else {
      return Adapt<Payload>(std::move(callback));
    }
  }

  template <class Payload, class Call>
  static EventObserver::Callback Adapt(Call call) {
    return [call = std::move(call)]([[maybe_unused]] const void* payload) {
      if constexpr (std::is_invocable_v<const Call&>) {
        call();
      } else if constexpr (std::is_same_v<Payload, std::any>) {
        call(payload ? *static_cast<const std::any*>(payload) : std::any());
      } else {
        call(*static_cast<const Payload*>(payload));
      }
    };
  }

  EventObserver intEventObserver;
  EventObserver paramsEventObserver;
};

/// The running engine's bus.
inline EventDispatcher& Bus() { return *EventDispatcher::Instance(); }

}  // namespace vantor

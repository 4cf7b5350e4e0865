/*
 * Keeps the listeners of each key in a table of slots and calls them in slot order, even while
 * they add, remove or send again. Removing empties a slot rather than erasing it, so the indices a
 * running send walks stay valid, and a later addition reuses it. A send notes the age of the
 * newest listener to leave out later ones, and callbacks dropped meanwhile wait in `retired` until
 * the outermost send ends. Nothing here locks, so all calls must come from one thread.
 */
#include "foundations/events/event_observer.h"

#include <fmt/format.h>

#include "foundations/logs.h"

namespace vantor {
namespace {

bool EnableDebugLog() { return Logs::Settings().ObserverLogEnable; }

}  // namespace

// The owner goes first: letting go of the callback may destroy captures that remove listeners in
// turn, and a slot still owned could then be freed twice.
void EventObserver::Free(Table& table, std::size_t index) {
  table.slots[index].owner = nullptr;
  Retire(std::move(table.slots[index].callback));
  table.freed.push_back(index);
}

void EventObserver::Retire(std::unique_ptr<const Callback> callback) {
  if (sending > 0 && callback) retired.push_back(std::move(callback));
}

void EventObserver::Add(Key key, Object& owner, CallbackIdentity identity, Callback callback) {
  if (EnableDebugLog()) DebugLog(key, "Register Key: " + keyName(key));
  Table& table = observerDictionary[key];
  auto stored = std::make_unique<const Callback>(std::move(callback));
  for (std::size_t i = 0; i < table.slots.size(); ++i) {
    Slot& slot = table.slots[i];
    if (slot.owner == &owner && slot.identity == identity) {
      // The slot keeps its `addedAt`, so a send that has yet to reach it calls the new callback in
      // the same round.
      Retire(std::exchange(slot.callback, std::move(stored)));
      return;
    }
    // An owner that is gone reads as null while its callback remains. A slot already free has no
    // callback, which keeps its index from entering `freed` twice.
    if (slot.callback && !slot.owner) Free(table, i);
  }

  Slot slot{owner, identity, std::move(stored), ++additions};
  if (table.freed.empty()) {
    table.slots.push_back(std::move(slot));
  } else {
    table.slots[table.freed.back()] = std::move(slot);
    table.freed.pop_back();
  }
}

void EventObserver::Remove(Key key, const Object& owner, CallbackIdentity identity) {
  if (EnableDebugLog()) DebugLog(key, "UnRegister Key: " + keyName(key));
  const auto found = observerDictionary.find(key);
  if (found == observerDictionary.end()) return;
  Table& table = found->second;
  for (std::size_t i = 0; i < table.slots.size(); ++i) {
    if (table.slots[i].owner == &owner && table.slots[i].identity == identity) {
      return Free(table, i);
    }
  }
}

void EventObserver::RemoveAll(const Object& owner) {
  for (auto& [key, table] : observerDictionary) {
    for (std::size_t i = 0; i < table.slots.size(); ++i) {
      if (table.slots[i].owner == &owner) Free(table, i);
    }
  }
}

void EventObserver::Dispatch(Key key, const void* payload) {
  const auto found = observerDictionary.find(key);
  const char* action = payload ? "payload" : "";
  if (found == observerDictionary.end()) {
    if (EnableDebugLog()) {
      DebugLog(key, fmt::format("No dispatch to send: (key:{}, action:{})", keyName(key), action));
    }
    return;
  }

  const Table& table = found->second;
  if (EnableDebugLog()) {
    DebugLog(key, fmt::format("Dispatch total_events={}, key={}, action=[{}])",
                              table.slots.size() - table.freed.size(), keyName(key), action));
  }
  // By index and by age instead of over a copy: a volley sends thousands of these. A callback
  // removed while it runs is kept until the outermost send is over, rather than held by each call.
  struct Sending {
    explicit Sending(EventObserver& observer) : observer(observer) { ++observer.sending; }
    ~Sending() {
      if (--observer.sending == 0 && !observer.retired.empty()) {
        // Their captures may, in going, remove more listeners, which then go at once.
        const auto done = std::exchange(observer.retired, {});
      }
    }
    EventObserver& observer;
  } sendingNow(*this);
  const std::uint64_t sentAt = additions;
  for (std::size_t i = 0; i < table.slots.size(); ++i) {
    const Slot& slot = table.slots[i];
    // If `sentAt` is 7, a listener added by a callback gets 8 and is skipped, even in a reused
    // slot further on.
    if (!slot.owner || slot.addedAt > sentAt) continue;
    (*slot.callback)(payload);
  }
}

void EventObserver::DebugLog(Key key, const std::string& message) const {
  Logs::Log(fmt::format("[EventDispatcher][{}] {}", keyName(key), message), true);
}

}  // namespace vantor

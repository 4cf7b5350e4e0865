#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/ref.h"

namespace vantor {

/// Tells an owner's callbacks apart: a member function by its address, a lambda by the place where
/// it is written.
class CallbackIdentity {
 public:
  template <class Callback>
  explicit CallbackIdentity(const Callback& callback) {
    if constexpr (std::is_class_v<Callback>) {
      words[0] = reinterpret_cast<std::uintptr_t>(&typeid(Callback));
    } else {
      static_assert(sizeof callback <= sizeof words);
      std::memcpy(words.data(), &callback, sizeof callback);
    }
  }
  bool operator==(const CallbackIdentity&) const = default;

 private:
  std::array<std::uintptr_t, 2> words{};
};

/// The listeners of a family of events, by key. A key's listeners are called slot by slot, and a
/// newcomer takes the slot that was freed last.
class EventObserver {
 public:
  using Key = std::intptr_t;
  using Callback = std::function<void(const void* payload)>;
  /// What debug lines call a key.
  using KeyName = std::string (*)(Key);

  explicit EventObserver(KeyName keyName) : keyName(keyName) {}

  /// Adding the same callback of the same owner again replaces it where it stands.
  void Add(Key key, Object& owner, CallbackIdentity identity, Callback callback);
  void Remove(Key key, const Object& owner, CallbackIdentity identity);
  void RemoveAll(const Object& owner);
  /// Listeners removed meanwhile are skipped; those added meanwhile hear the next one.
  void Dispatch(Key key, const void* payload);

 private:
  struct Slot {
    Ref<Object> owner;
    CallbackIdentity identity;
    /// On the heap, where it stays while the slots move. None in a free slot.
    std::unique_ptr<const Callback> callback;
    std::uint64_t addedAt = 0;
  };
  struct Table {
    std::vector<Slot> slots;
    std::vector<std::size_t> freed;
  };

  void Free(Table& table, std::size_t index);
  /// Lets go of a callback that is no longer listed: at once, unless a send is under way, which may
  /// be running it; then once the outermost send has returned.
  void Retire(std::unique_ptr<const Callback> callback);
  void DebugLog(Key key, const std::string& message) const;

  KeyName keyName;
  std::unordered_map<Key, Table> observerDictionary;
  std::uint64_t additions = 0;
  /// How many sends are under way, one inside another.
  int sending = 0;
  std::vector<std::unique_ptr<const Callback>> retired;
};

}  // namespace vantor

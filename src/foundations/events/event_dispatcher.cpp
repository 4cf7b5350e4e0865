/*
 * Sets up two observers, one keyed by integer ids and one by event types, and clears an owner from
 * both.
 */
#include "foundations/events/event_dispatcher.h"

#include "foundations/logs.h"

namespace vantor {
namespace {

std::string IdName(EventObserver::Key id) { return std::to_string(id); }

std::string RecordName(EventObserver::Key type) {
  // Reverses the cast in `KeyOf`, so it accepts only keys made there.
  return "EventKey." + SimpleName(*reinterpret_cast<const std::type_info*>(type));
}

}  // namespace

EventDispatcher::EventDispatcher() : intEventObserver(IdName), paramsEventObserver(RecordName) {}

void EventDispatcher::RemoveListeners(const Object& owner) {
  intEventObserver.RemoveAll(owner);
  paramsEventObserver.RemoveAll(owner);
}

}  // namespace vantor

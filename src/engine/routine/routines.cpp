#include "engine/routine/routines.h"

#include "engine/engine.h"
#include "engine/guarded.h"
#include "engine/prefetch.h"
#include "engine/scene/component.h"
#include "engine/time.h"

namespace vantor {

/// One running routine, with the routines that it is awaiting stacked above it.
struct Fiber {
  Fiber(Component& runner, Routine routine)
      : owner(ThisLife(runner)), ownerIdentity(runner.Identity()), outermost(std::move(routine)) {
    Enter(outermost);
  }

  bool IsRunning() const { return !stopped && !stack.empty() && owner; }

  void Enter(const Routine& routine) {
    routine.handle.promise().fiber = this;
    stack.push_back(routine.handle);
  }

  void Resume() {
    resumedFrame = Time::Frame();
    wait = Wait();
    while (wait.kind == Wait::Kind::Nothing && !stack.empty()) {
      const Routine::Handle top = stack.back();
      top.resume();
      if (!top.done()) continue;
      stack.pop_back();
      if (top.promise().fault) {
        stopped = true;
        std::rethrow_exception(top.promise().fault);
      }
    }
  }

  bool IsDueNow() {
    if (resumedFrame == Time::Frame()) return false;
    switch (wait.kind) {
      case Wait::Kind::Seconds:
        return (wait.seconds -= Time::Delta()) <= kTimeSlackSeconds;
      case Wait::Kind::RealSeconds:
        return (wait.seconds -= Time::RealDelta()) <= kTimeSlackSeconds;
      case Wait::Kind::Condition:
        return wait.condition();
      default:
        return false;
    }
  }

  bool IsDueAtFrameEnd() { return wait.kind == Wait::Kind::EndOfFrame; }

  /// Whether it may be asked if it is due before it is known to run: a wait for time has nothing
  /// to call, and one that has stopped never runs again, so counting down its time is harmless.
  bool IsDueAskedFirst() const { return wait.kind != Wait::Kind::Condition; }

  Ref<Component> owner;
  const Lifeline* ownerIdentity;
  Routine outermost;
  std::vector<Routine::Handle> stack;
  Wait wait;
  std::int64_t resumedFrame = 0;
  bool stopped = false;
};

void Routine::await_suspend(Handle caller) const { caller.promise().fiber->Enter(*this); }

void Wait::await_suspend(Routine::Handle routine) { routine.promise().fiber->wait = *this; }

bool RoutineHandle::IsRunning() const {
  const auto running = fiber.lock();
  return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto running = fiber.lock()) running->stopped = true;
}

RoutineHandle RunRoutine(Component& owner, Routine routine) {
  return Engine::Service<Routines>().Start(owner, std::move(routine));
}

void StopRoutinesOf(const Component& owner) { Engine::Service<Routines>().StopAllOf(owner); }

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  const auto fiber = std::make_shared<Fiber>(owner, std::move(routine));
  fibers.push_back(fiber);
  byOwner.emplace(owner.Identity(), fiber.get());
  owners.Add(owner.Identity());
  fiber->Resume();
  return RoutineHandle(fiber);
}

void Routines::StopAllOf(const Component& owner) {
  if (!owners.MayHold(owner.Identity())) return;
  const auto [first, last] = byOwner.equal_range(owner.Identity());
  for (auto entry = first; entry != last; ++entry) entry->second->stopped = true;
}

void Routines::Advance() { ResumeWhere(&Fiber::IsDueNow); }

void Routines::FinishFrame() {
  ResumeWhere(&Fiber::IsDueAtFrameEnd);
  // The filter is made anew from those that go on, as it cannot forget one owner alone.
  OwnerFilter going;
  std::erase_if(fibers, [this, &going](const std::shared_ptr<Fiber>& fiber) {
    if (fiber->IsRunning()) {
      going.Add(fiber->ownerIdentity);
      return false;
    }
    auto entry = byOwner.equal_range(fiber->ownerIdentity).first;
    while (entry->second != fiber.get()) ++entry;
    byOwner.erase(entry);
    ended.push_back(fiber);
    return true;
  });
  owners = going;
  ended.clear();
}

void Routines::ResumeWhere(bool (Fiber::*isDue)()) {
  // A busy battle waits on a thousand routines, each apart in memory: those a few on are asked for
  // while one is looked at.
  constexpr std::size_t kFetchAhead = 6;
  for (std::size_t i = 0, count = fibers.size(); i < count; ++i) {
    if (i + kFetchAhead < count) Prefetch<sizeof(Fiber)>(fibers[i + kFetchAhead].get());
    Fiber& fiber = *fibers[i];
    Guarded([&] {
      // Most wait for time; their owners' memory is read only when they are due.
      const bool due = fiber.IsDueAskedFirst() ? (fiber.*isDue)() && fiber.IsRunning()
                                               : fiber.IsRunning() && (fiber.*isDue)();
      if (due) fiber.Resume();
    });
  }
}

}  // namespace vantor

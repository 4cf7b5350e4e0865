#include "engine/routine/routines.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/guarded.h"
#include "engine/prefetch.h"
#include "engine/scene/component.h"
#include "engine/time.h"

namespace vantor {

/// One running routine, with the routines that it is awaiting stacked above it.
struct Fiber {
  Fiber(Routines& home, Component& runner, Routine routine)
      : home(home),
        owner(ThisLife(runner)),
        ownerIdentity(runner.Identity()),
        outermost(std::move(routine)) {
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

  void Stop() {
    stopped = true;
    home.MayHaveEnded(*this);
  }

  Wait::Kind WaitKind() const { return wait.kind; }
  float WaitSeconds() const { return wait.seconds; }
  bool Condition() const { return wait.condition(); }

  Routines& home;
  Ref<Component> owner;
  const Lifeline* ownerIdentity;
  Routine outermost;
  std::vector<Routine::Handle> stack;
  Wait wait;
  std::int64_t resumedFrame = 0;
  /// Where it stands among the running routines.
  std::uint32_t place = 0;
  bool stopped = false;
};

void Routine::await_suspend(Handle caller) const { caller.promise().fiber->Enter(*this); }

void Wait::await_suspend(Routine::Handle routine) { routine.promise().fiber->wait = *this; }

bool RoutineHandle::IsRunning() const {
  const auto running = fiber.lock();
  return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto running = fiber.lock()) running->Stop();
}

RoutineHandle RunRoutine(Component& owner, Routine routine) {
  return Engine::Service<Routines>().Start(owner, std::move(routine));
}

void StopRoutinesOf(const Component& owner) { Engine::Service<Routines>().StopAllOf(owner); }

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  const auto fiber = std::make_shared<Fiber>(*this, owner, std::move(routine));
  const std::size_t place = fibers.size();
  fiber->place = static_cast<std::uint32_t>(place);
  fibers.push_back(fiber);
  waits.push_back({fiber->owner});
  byOwner.emplace(owner.Identity(), fiber.get());
  owners.Add(owner.Identity());
  // Its first run is the caller's own, faults and all.
  try {
    fiber->Resume();
  } catch (...) {
    Note(place);
    throw;
  }
  Note(place);
  return RoutineHandle(fiber);
}

void Routines::StopAllOf(const Component& owner) {
  if (!owners.MayHold(owner.Identity())) return;
  const auto [first, last] = byOwner.equal_range(owner.Identity());
  for (auto entry = first; entry != last; ++entry) entry->second->Stop();
}

void Routines::MayHaveEnded(const Fiber& fiber) { mayHaveEnded.push_back(fiber.place); }

void Routines::Note(std::size_t place) {
  const Fiber& fiber = *fibers[place];
  Waiting& waiting = waits[place];
  waiting.kind = fiber.WaitKind();
  waiting.seconds = fiber.WaitSeconds();
  waiting.resumedFrame = fiber.resumedFrame;
  if (waiting.kind == Wait::Kind::EndOfFrame)
    endOfFrame.push_back(static_cast<std::uint32_t>(place));
  if (!fiber.IsRunning()) mayHaveEnded.push_back(static_cast<std::uint32_t>(place));
}

void Routines::Resume(std::size_t place) {
  Fiber& fiber = *fibers[place];
  Guarded([&fiber] {
    if (fiber.IsRunning()) fiber.Resume();
  });
  Note(place);
}

void Routines::Advance() {
  // A busy battle waits on a thousand routines. A wait for time is counted down in its entry, and
  // its routine is read only once it is due: a routine that has stopped never runs again, so
  // counting down its time is harmless. A condition is asked of the routine itself, which is asked
  // for from memory a few entries ahead.
  constexpr std::size_t kFetchAhead = 6;
  const std::int64_t frame = Time::Frame();
  const float scaled = Time::Delta();
  const float real = Time::RealDelta();
  for (std::size_t i = 0, count = fibers.size(); i < count; ++i) {
    if (i + kFetchAhead < count && waits[i + kFetchAhead].kind == Wait::Kind::Condition) {
      Prefetch<sizeof(Fiber)>(fibers[i + kFetchAhead].get());
    }
    // The place of one that has ended waits for nothing, so that only the entries are read.
    Waiting& waiting = waits[i];
    if (waiting.resumedFrame == frame) continue;
    switch (waiting.kind) {
      case Wait::Kind::Seconds:
        if ((waiting.seconds -= scaled) <= kTimeSlackSeconds) Resume(i);
        break;
      case Wait::Kind::RealSeconds:
        if ((waiting.seconds -= real) <= kTimeSlackSeconds) Resume(i);
        break;
      case Wait::Kind::Condition: {
        Fiber& fiber = *fibers[i];
        bool due = false;
        Guarded([&] { due = fiber.IsRunning() && fiber.Condition(); });
        if (due) Resume(i);
        break;
      }
      default:
        break;
    }
  }
}

void Routines::FinishFrame() {
  // In the order in which they were started. Those that wait for it again, or begin to, are taken
  // down for the next frame's end.
  std::vector<std::uint32_t>& due = endOfFrameDue;
  due.swap(endOfFrame);
  endOfFrame.clear();
  std::ranges::sort(due);
  const auto [repeated, end] = std::ranges::unique(due);
  due.erase(repeated, end);
  for (const std::uint32_t place : due) {
    if (fibers[place] && waits[place].kind == Wait::Kind::EndOfFrame) Resume(place);
  }
  due.clear();
  Sweep();
}

void Routines::Sweep() {
  // Only those that were stopped or resumed may have stopped running of their own; an owner may
  // have gone behind their backs, which its lifeline tells.
  constexpr std::size_t kFetchAhead = 6;
  constexpr std::size_t kPlacesPerHole = 4;
  std::ranges::sort(mayHaveEnded);
  auto maybe = mayHaveEnded.begin();
  // The filter is made anew from those that go on, as it cannot forget one owner alone.
  OwnerFilter going;
  for (std::size_t i = 0, count = fibers.size(); i < count; ++i) {
    if (i + kFetchAhead < count) {
      if (const Lifeline* ahead = waits[i + kFetchAhead].owner.Identity()) {
        Prefetch<sizeof(Lifeline)>(ahead);
      }
    }
    bool looked = false;
    while (maybe != mayHaveEnded.end() && *maybe == i) looked = (++maybe, true);
    Waiting& waiting = waits[i];
    // An ended one's place has no owner.
    if (!waiting.owner.Identity()) continue;
    if (waiting.owner && (!looked || fibers[i]->IsRunning())) {
      going.Add(waiting.owner.Identity());
      continue;
    }
    Fiber* const fiber = fibers[i].get();
    auto entry = byOwner.equal_range(fiber->ownerIdentity).first;
    while (entry->second != fiber) ++entry;
    byOwner.erase(entry);
    ended.push_back(std::move(fibers[i]));
    waiting = {};
    ++holes;
  }
  owners = going;
  mayHaveEnded.clear();
  if (holes * kPlacesPerHole > fibers.size()) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < fibers.size(); ++i) {
      if (!fibers[i]) continue;
      if (kept != i) {
        fibers[kept] = std::move(fibers[i]);
        waits[kept] = std::move(waits[i]);
        fibers[kept]->place = static_cast<std::uint32_t>(kept);
      }
      ++kept;
    }
    fibers.resize(kept);
    waits.resize(kept);
    holes = 0;
    endOfFrame.clear();
    for (std::size_t i = 0; i < kept; ++i) {
      if (waits[i].kind == Wait::Kind::EndOfFrame)
        endOfFrame.push_back(static_cast<std::uint32_t>(i));
    }
  }
  // Last, as their locals may start or stop routines, which the lists are whole again for.
  ended.clear();
}

}  // namespace vantor

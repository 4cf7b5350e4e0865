#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace vantor {

class Component;
struct Fiber;

/// An operation that takes several frames, written as one function. It does nothing until a
/// behaviour runs it or another routine awaits it, and resumes at most once a frame. Write it as a
/// member function that takes its arguments by value, never as a lambda with captures.
///
///     Routine Chest::Open() {
///       co_await Until([this] { return lidOff; });
///       co_await Seconds(0.25f);
///     }
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }

    Fiber* fiber = nullptr;
    std::exception_ptr fault;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

  // Awaiting a routine runs it to its end as a part of the awaiting one.
  bool await_ready() const { return false; }
  void await_suspend(Handle caller) const;
  void await_resume() const {}

 private:
  friend struct Fiber;
  explicit Routine(Handle handle) : handle(handle) {}
  Handle handle;
};

/// What a routine is waiting for; made by the functions below.
class Wait {
 public:
  enum class Kind { Nothing, Seconds, RealSeconds, EndOfFrame, Condition };

  explicit Wait(Kind kind = Kind::Nothing, float seconds = 0, std::function<bool()> condition = {})
      : kind(kind), seconds(seconds), condition(std::move(condition)) {}

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(Routine::Handle routine);
  void await_resume() const {}

 private:
  friend struct Fiber;
  Kind kind;
  float seconds;
  std::function<bool()> condition;
};

/// Seconds that follow the time scale; never less than a frame.
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }
inline Wait NextFrame() { return Wait(Wait::Kind::RealSeconds, 0); }
/// The end of this frame, or of the next when the routine has already been resumed at this one's.
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

/// Tested now, and then once a frame.
template <class Condition>
Wait Until(Condition condition) {
  // GCC 12 destroys a lambda's captures twice when it is written inside a co_await.
  static_assert(std::is_trivially_destructible_v<Condition>,
                "capture by reference: the routine's locals outlive the wait");
  return Wait(Wait::Kind::Condition, 0, condition);
}

/// Names a running routine. A stale or empty handle is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : fiber(std::move(fiber)) {}

  bool IsRunning() const;
  /// From inside the routine itself, it takes effect at the next wait.
  void Stop() const;

 private:
  std::weak_ptr<Fiber> fiber;
};

/// Runs a routine up to its first wait. It stops when its owner is destroyed or taken back by its
/// pool, or when the owner's node is deactivated.
RoutineHandle RunRoutine(Component& owner, Routine routine);
void StopRoutinesOf(const Component& owner);

}  // namespace vantor

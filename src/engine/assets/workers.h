#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace vantor {

/// A few threads that make pictures and letters while the frame goes on. They are started once and
/// kept, as starting a thread can itself stall a frame on a busy machine. The engine makes it on
/// the first draw, after every asset that hands it work, so it is destroyed first: what runs is
/// finished and what waits is dropped.
class Workers {
 public:
  Workers();
  ~Workers();
  Workers(const Workers&) = delete;

  /// The running engine's.
  static Workers& Current();

  /// Runs `work(i)` for each i below `count`, on these threads and the caller's, and returns when
  /// all are done. A worker that is busy elsewhere is not waited for. None is begun after `until`
  /// but the caller's first, so that some are always done, and the rest are left undone.
  void ForEach(
      std::size_t count, const std::function<void(std::size_t)>& work,
      std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max());
  /// Whether nothing at all is queued or under way.
  bool IsIdle();
  /// While held, no worker takes new work; what one has begun it finishes. Work that is needed is
  /// then done by whoever needs it, as when every worker is busy elsewhere, however fast or slow
  /// the machine.
  void Hold(bool on);

 private:
  template <class T>
  friend class Errand;

  /// Work that a frame waits for goes before work that it does not.
  void Push(std::function<void()> job, bool urgent);
  void Serve();

  struct Job {
    std::function<void()> run;
    bool urgent = false;
  };

  std::mutex lock;
  std::condition_variable woken;
  std::deque<Job> jobs;
  /// How many threads are on work that no frame waits for, and how many may be on it.
  unsigned unhurried = 0;
  unsigned unhurriedLimit = 1;
  /// How many threads are on any work.
  unsigned running = 0;
  bool holding = false;
  bool stopping = false;
  std::vector<std::thread> threads;
};

/// Tells whether an errand is over, done or dropped undone, for as long as anyone asks, without
/// keeping what it made; an empty one is over.
class ErrandWatch {
 public:
  ErrandWatch() = default;
  bool IsOver() const {
    const std::shared_ptr<const std::atomic<bool>> flag = over.lock();
    return !flag || flag->load(std::memory_order_acquire);
  }

 private:
  template <class T>
  friend class Errand;
  explicit ErrandWatch(std::weak_ptr<const std::atomic<bool>> over) : over(std::move(over)) {}

  /// Gone with the errand, which is over by then.
  std::weak_ptr<const std::atomic<bool>> over;
};

/// Work handed to the workers that whoever comes first does: a worker, or the one who needs it and
/// finds it not yet begun, so that nobody waits in a queue behind longer work. Destroying it waits
/// for a worker that has begun it.
template <class T>
class Errand {
 public:
  enum class Haste { Awaited, Later };

  Errand() = default;
  Errand(Workers& workers, std::function<T()> work, Haste haste = Haste::Awaited)
      : state(std::make_shared<State>()) {
    state->work = std::move(work);
    state->result = state->promise.get_future();
    workers.Push([state = state] { state->Do(); }, haste == Haste::Awaited);
  }
  Errand(Errand&&) noexcept = default;
  Errand& operator=(Errand&& other) noexcept {
    Settle();
    state = std::move(other.state);
    return *this;
  }
  ~Errand() { Settle(); }

  bool IsValid() const { return state != nullptr; }
  bool IsReady() const {
    return state && state->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  void Wait() const {
    state->Do();
    state->result.wait();
  }
  /// Waits until `deadline` at most, and does it here if nobody has begun it by `makeHereAt`;
  /// whether it is done.
  bool WaitUntil(std::chrono::steady_clock::time_point deadline,
                 std::chrono::steady_clock::time_point makeHereAt) const {
    const auto ready = [&](auto until) {
      return state->result.wait_until(until) == std::future_status::ready;
    };
    if (ready(std::min(makeHereAt, deadline))) return true;
    if (std::chrono::steady_clock::now() < deadline) state->Do();
    return ready(deadline);
  }
  /// Hands it to the workers again as work that a frame waits for, unless it is begun.
  void Hasten(Workers& workers) const {
    if (!state->begun) workers.Push([state = state] { state->Do(); }, true);
  }
  ErrandWatch Watch() const {
    return ErrandWatch(std::shared_ptr<const std::atomic<bool>>(state, &state->over));
  }
  /// Waits, and leaves it empty.
  T Take() {
    Wait();
    return std::exchange(state, nullptr)->result.get();
  }

 private:
  struct State {
    void Do() {
      if (begun.exchange(true)) return;
      try {
        promise.set_value(work());
      } catch (...) {
        promise.set_exception(std::current_exception());
      }
      over.store(true, std::memory_order_release);
    }

    std::function<T()> work;
    std::promise<T> promise;
    std::future<T> result;
    std::atomic<bool> begun = false;
    std::atomic<bool> over = false;
  };

  /// What it reads must outlive a worker that has begun it; one that has not never will.
  void Settle() {
    if (!state) return;
    if (state->begun.exchange(true)) {
      state->result.wait();
    } else {
      state->over.store(true, std::memory_order_release);
    }
  }

  std::shared_ptr<State> state;
};

}  // namespace vantor

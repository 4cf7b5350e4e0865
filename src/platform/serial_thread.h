#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vantor {

/// A thread of its own that does jobs one after another, in the order they were handed over, so
/// that a frame need not wait for the disk. Destroying it finishes every job first. A job must not
/// throw.
class SerialThread {
 public:
  SerialThread();
  SerialThread(const SerialThread&) = delete;
  ~SerialThread();

  void Post(std::function<void()> job);
  /// Whether every job handed over so far is done.
  bool IsIdle() const;
  /// Waits until it is.
  void Drain() const;

 private:
  void Serve();

  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::deque<std::function<void()>> jobs;
  bool busy = false;
  bool stopping = false;
  /// Last, so that it starts once the rest is ready.
  std::thread thread;
};

}  // namespace vantor

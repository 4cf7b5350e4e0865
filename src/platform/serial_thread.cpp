/*
 * Runs posted jobs one by one on a single worker, with one mutex guarding the queue and both
 * flags.
 */
#include "platform/serial_thread.h"

namespace vantor {

SerialThread::SerialThread() : thread([this] { Serve(); }) {}

SerialThread::~SerialThread() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  changed.notify_all();
  thread.join();
}

void SerialThread::Post(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
  }
  // The worker and the callers of Drain wait on the same variable, so waking just one could miss
  // the worker.
  changed.notify_all();
}

bool SerialThread::IsIdle() const {
  const std::lock_guard lock(mutex);
  return jobs.empty() && !busy;
}

void SerialThread::Drain() const {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return jobs.empty() && !busy; });
}

void SerialThread::Serve() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return stopping || !jobs.empty(); });
    // What was handed over before the end is still done.
    if (jobs.empty()) return;
    std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    // Set before the lock is released, so that the queue never looks idle while its last job still
    // runs.
    busy = true;
    // Jobs run unlocked, so others can post meanwhile.
    lock.unlock();
    job();
    lock.lock();
    busy = false;
    changed.notify_all();
  }
}

}  // namespace vantor

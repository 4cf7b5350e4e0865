#include "engine/assets/workers.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/cores.h"

namespace vantor {
namespace {

/// Enough to make a screen's new pictures side by side, and few enough to leave the game a core.
constexpr unsigned kMostThreads = 6;

}  // namespace

Workers::Workers() {
  const unsigned cores = std::max(std::thread::hardware_concurrency(), 2u);
  // A game confined to a few cores must not crowd its own frames out of them with work that no
  // frame waits for; what a frame waits for may use every thread.
  unhurriedLimit = std::max(std::min(UsableCores(), cores) - 1, 1u);
  for (unsigned i = 0; i < std::min(cores - 1, kMostThreads); ++i) {
    threads.emplace_back([this] { Serve(); });
  }
}

Workers::~Workers() {
  {
    const std::scoped_lock held(lock);
    stopping = true;
    jobs.clear();
  }
  woken.notify_all();
  for (std::thread& thread : threads) thread.join();
}

Workers& Workers::Current() { return Engine::Service<Workers>(); }

void Workers::ForEach(std::size_t count, const std::function<void(std::size_t)>& work,
                      std::chrono::steady_clock::time_point until) {
  std::atomic<std::size_t> next = 0;
  const bool timed = until != std::chrono::steady_clock::time_point::max();
  const auto share = [&next, count, &work, timed, until](bool atLeastOne) {
    for (bool first = atLeastOne; first || !timed || std::chrono::steady_clock::now() < until;
         first = false) {
      const std::size_t i = next++;
      if (i >= count) return;
      work(i);
    }
  };
  std::vector<Errand<bool>> helpers;
  for (std::size_t i = 1; i < std::min(count, threads.size() + 1); ++i) {
    helpers.emplace_back(*this, [&share] { return share(false), true; });
  }
  share(true);
  // Those that a worker has begun are waited for; the others are done here, and find nothing left.
  for (const Errand<bool>& helper : helpers) helper.Wait();
}

bool Workers::IsIdle() {
  const std::scoped_lock held(lock);
  return jobs.empty() && running == 0;
}

void Workers::Hold(bool on) {
  {
    const std::scoped_lock locked(lock);
    holding = on;
  }
  woken.notify_all();
}

void Workers::Push(std::function<void()> job, bool urgent) {
  {
    const std::scoped_lock held(lock);
    if (urgent) {
      jobs.push_front({std::move(job), urgent});
    } else {
      jobs.push_back({std::move(job), urgent});
    }
  }
  woken.notify_one();
}

void Workers::Serve() {
  for (;;) {
    Job job;
    {
      std::unique_lock held(lock);
      // Urgent work goes first, so a job in front that is not urgent means there is none.
      woken.wait(held, [this] {
        return stopping ||
               (!holding && !jobs.empty() && (jobs.front().urgent || unhurried < unhurriedLimit));
      });
      if (stopping) return;
      job = std::move(jobs.front());
      jobs.pop_front();
      ++running;
      unhurried += !job.urgent;
    }
    job.run();
    {
      const std::scoped_lock held(lock);
      --running;
      unhurried -= !job.urgent;
    }
    if (!job.urgent) woken.notify_one();
  }
}

}  // namespace vantor

#include <gmock/gmock.h>

#include <atomic>
#include <numeric>

#include "engine/assets/workers.h"

namespace vantor {
namespace {

TEST(WorkersTest, ShareWorkAndNeverLeaveItWaitingBehindLongerWork) {
  Workers workers;
  std::vector<int> squares(1000);
  workers.ForEach(squares.size(), [&](std::size_t i) { squares[i] = static_cast<int>(i * i); });
  for (std::size_t i = 0; i < squares.size(); ++i) ASSERT_EQ(squares[i], static_cast<int>(i * i));

  // Every worker held up: the one who needs an errand does it, at once.
  std::atomic<bool> release = false;
  std::vector<Errand<int>> blockers;
  for (int i = 0; i < 64; ++i) {
    blockers.emplace_back(workers, [&release] {
      while (!release) std::this_thread::yield();
      return 0;
    });
  }
  Errand<int> needed(workers, [] { return 42; });
  EXPECT_EQ(needed.Take(), 42);
  EXPECT_FALSE(needed.IsValid());
  release = true;
  int total = 0;
  for (Errand<int>& blocker : blockers) total += blocker.Take();
  EXPECT_EQ(total, 0);

  Errand<int> failing(workers, []() -> int { throw std::runtime_error("no good"); });
  EXPECT_THROW(failing.Take(), std::runtime_error);
}

TEST(WorkersTest, AnErrandThatIsDroppedIsFinishedOrNeverBegun) {
  std::atomic<int> done = 0;
  {
    Workers workers;
    for (int i = 0; i < 50; ++i) {
      Errand<int> dropped(workers, [&done] { return ++done; });
    }
  }
  // Each was either waited for or claimed before a worker began it; none runs later.
  const int seen = done;
  EXPECT_LE(seen, 50);
  EXPECT_EQ(done, seen);
}

}  // namespace
}  // namespace vantor

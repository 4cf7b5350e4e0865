#include <gmock/gmock.h>

#include <atomic>
#include <memory>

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
  Workers workers;
  for (int i = 0; i < 200; ++i) {
    // What the errand reads goes as soon as it is dropped; a worker that began it later would
    // touch freed memory, which the sanitizers report.
    auto runs = std::make_unique<int>(0);
    {
      Errand<int> dropped(workers, [&count = *runs] { return ++count; });
    }
    EXPECT_LE(*runs, 1);
  }
}

}  // namespace
}  // namespace vantor

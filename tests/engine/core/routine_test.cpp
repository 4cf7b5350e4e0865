#include "engine/core/core_fixture.h"

namespace vantor {
namespace {

class RoutineTest : public CoreFixture {
 protected:
  Routine Ticker(float seconds) {
    for (;;) {
      diary.push_back("tick");
      co_await Seconds(seconds);
    }
  }

  Routine Gate() {
    co_await Until([this] { return open; });
    diary.push_back("through");
  }

  Routine Journey() {
    co_await Gate();
    co_await EndOfFrame();
    diary.push_back("end");
    handle.Stop();
    co_await NextFrame();
    diary.push_back("beyond");
  }

  Routine Asking() {
    co_await Until([this] {
      diary.push_back("asked");
      return false;
    });
  }

  /// Waits for ever; as it is let go, its parting starts a routine and a tween elsewhere.
  Routine Bequeathing(Behaviour* heir) {
    const Parting parting{[this, heir] {
      heir->Run(Ticker(1));
      Tween::MoveX(heir->GetNode(), 1, 1);
    }};
    co_await Until([] { return false; });
  }

  /// Runs its call as it goes.
  struct Parting {
    std::function<void()> call;
    ~Parting() { call(); }
  };

  bool open = false;
  RoutineHandle handle;
};

TEST_F(RoutineTest, RunsAtOnceThenAtMostOnceAFrameAndSurvivesKillAll) {
  owner.Run(Ticker(0.0005f));
  EXPECT_EQ(Notes(), "tick");
  Tween::KillAll();
  Step(2);
  EXPECT_EQ(Notes(), "tick tick");
  Time::SetScale(0);
  Step(2);
  EXPECT_EQ(Notes(), "");
}

TEST_F(RoutineTest, AwaitsAnotherAndCanStopItself) {
  handle = owner.Run(Journey());
  Step(2);
  EXPECT_TRUE(handle.IsRunning());
  open = true;
  Tween::After(owner, 0, Note("tween"));
  Step(3);
  EXPECT_EQ(Notes(), "through tween end");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, GoesWithItsOwner) {
  const std::vector<std::function<void(Behaviour&)>> endings{
      [](Behaviour& runner) { runner.StopRoutines(); },
      [](Behaviour& runner) { runner.GetNode().Destroy(); },
      [](Behaviour& runner) { runner.GetNode().BeginNewLife(); },
      [](Behaviour& runner) {
        runner.GetNode().SetActive(false);
        runner.GetNode().SetActive(true);
      }};
  for (const auto& end : endings) {
    auto& runner = node.AddChild("runner").Add<Behaviour>();
    runner.Run(Ticker(0.1f));
    end(runner);
    Step(4);
    EXPECT_EQ(Notes(), "tick");
  }
}

TEST_F(RoutineTest, AsksNothingOfAnOwnerThatHasGoneWhileItsTimeRunsOn) {
  auto& runner = node.AddChild("runner").Add<Behaviour>();
  runner.Run(Asking());
  runner.Run(Ticker(0.1f));
  EXPECT_EQ(Notes(), "asked tick");
  // A pool's new life ends the old one's routines without switching its node off.
  runner.GetNode().BeginNewLife();
  Step(4);
  EXPECT_EQ(Notes(), "");
}

// The routines that the frame's end lets go may start others as they go: each of those is kept, and
// runs on as any other.
TEST_F(RoutineTest, RoutinesStartedAsOthersAreLetGoRunOn) {
  // Enough that the routines' list must grow while it is being tidied.
  constexpr int kLetGo = 40;
  Behaviour& heir = node.AddChild("heir").Add<Behaviour>();
  Behaviour& dying = node.AddChild("dying").Add<Behaviour>();
  for (int i = 0; i < kLetGo; ++i) dying.Run(Bequeathing(&heir));
  dying.StopRoutines();
  Step();
  EXPECT_EQ(std::ranges::count(diary, "tick"), kLetGo);
  EXPECT_TRUE(Tween::IsTweening(heir.GetNode()));
  diary.clear();
  Step(20);
  EXPECT_EQ(std::ranges::count(diary, "tick"), kLetGo);
}

}  // namespace
}  // namespace vantor

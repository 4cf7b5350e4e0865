#include <array>

#include "engine/core/core_fixture.h"
#include "engine/tween/tweens.h"

namespace vantor {
namespace {

using TweenTest = CoreFixture;

TEST_F(TweenTest, StartsFromWhereItFirstRunsAndEndsExactlyOnTarget) {
  Tween::MoveX(node, 0.3f, 0.1f).Delay(0.1f).Ease(Ease::Linear).OnComplete(Note("done"));
  Step();
  node.SetPosition({10.3f, 0});
  Step(2);
  EXPECT_NEAR(node.Position().x, 5.3f, 1e-4);
  Step();
  EXPECT_EQ(node.Position().x, 0.3f);
  EXPECT_EQ(Notes(), "done");
}

TEST_F(TweenTest, ZeroLengthTweensChainOneAFrame) {
  std::function<void()> again = [&] {
    diary.push_back("hop");
    Tween::Move(node, {}, 0).OnComplete(again);
  };
  again();
  Step(2);
  EXPECT_EQ(Notes(), "hop hop hop");
}

TEST_F(TweenTest, KillAllInsideACompletionSparesWhatIsMadeAfterIt) {
  owner.After(0.05f, [this] {
    Tween::KillAll();
    owner.After(0.05f, Note("after"));
  });
  Tween::MoveX(node, 1, 0.05f).OnComplete(Note("killed"));
  Step(3);
  EXPECT_EQ(Notes(), "after");
}

TEST_F(TweenTest, DelayedCallsIgnoreTheTimeScaleAndControlByTarget) {
  Time::SetScale(0);
  Tween::Value(owner, 0, 1, 0.1f, [](float) {}).OnComplete(Note("value"));
  owner.After(0.1f, Note("call")).Loops(2);
  Tween::PauseOf(owner);
  Step(6);
  EXPECT_EQ(Notes(), "call call");

  Time::SetScale(1);
  Step(2);
  EXPECT_EQ(Notes(), "");
  Tween::PlayOf(owner);
  Step(2);
  EXPECT_EQ(Notes(), "value");
}

TEST_F(TweenTest, KillsAndCallbacksReachTracksThatAlreadyPlayedThisFrame) {
  // The first plays before the second's completion kills it in the same frame.
  const Tween first = Tween::MoveX(node, 1, 0.2f).Ease(Ease::Linear).OnComplete(Note("first"));
  const Tween paused = Tween::MoveY(node, 1, 0.1f).OnComplete(Note("paused"));
  paused.Pause();
  Tween::Value(owner, 0, 1, 0.05f, [](float) {}).OnComplete([&] {
    first.Kill();
    paused.Kill();
  });
  Step();
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(Tween::IsTweening(node));
  Tween::PlayAll();
  Step(5);
  EXPECT_EQ(Notes(), "");
  EXPECT_NEAR(node.Position().x, 0.25f, 1e-4);
  EXPECT_EQ(node.Position().y, 0);

  // Callbacks given after a tween first ran still come.
  const Tween later = Tween::ScaleX(node, 2, 0.1f).Loops(2);
  Step();
  later.OnUpdate(Note("update")).OnLoop(Note("loop")).OnComplete(Note("done"));
  Step(3);
  EXPECT_EQ(Notes(), "update loop update update update loop done");
}

TEST_F(TweenTest, ManyKilledInOneFrameNeitherPlayNorCallBackAgainWhileTheRestPlayOn) {
  // Those made before the killers have played by the time they are killed; those made after have
  // not. Some are killed twice, and more are killed than the sweep looks for one by one.
  constexpr int kBefore = 50;
  constexpr int kCount = 60;
  const auto killedFirst = [](int i) { return i % 2 == 0; };
  const auto killedLater = [](int i) { return i % 3 == 1; };
  std::array<float, kCount> values{};
  std::array<int, kCount> completions{};
  std::vector<Tween> tweens;
  const auto make = [&](int i) {
    tweens.push_back(
        Tween::Value(owner, 0, 1, 0.2f, [&values, i](float value) { values[i] = value; })
            .Ease(Ease::Linear)
            .OnComplete([&completions, i] { ++completions[i]; }));
  };
  const auto killer = [&](auto chosen) {
    Tween::Value(owner, 0, 1, kFrameSeconds, [](float) {}).OnComplete([&tweens, chosen] {
      for (int i = 0; i < kCount; ++i) {
        if (chosen(i)) tweens[i].Kill();
      }
    });
  };
  for (int i = 0; i < kBefore; ++i) make(i);
  killer(killedFirst);
  killer(killedLater);
  for (int i = kBefore; i < kCount; ++i) make(i);

  Step();
  int killed = 0;
  for (int i = 0; i < kCount; ++i) killed += killedFirst(i) || killedLater(i);
  ASSERT_EQ(killed, 40);
  int visited = 0;
  Engine::Service<Tweens>().ForAll([&visited](Track&) { ++visited; });
  EXPECT_EQ(visited, kCount - killed) << "the frame's sweep kept killed tracks";

  const std::array<float, kCount> atKill = values;
  Step(4);
  for (int i = 0; i < kCount; ++i) {
    if (killedFirst(i) || killedLater(i)) {
      EXPECT_FALSE(tweens[i].IsActive()) << i;
      EXPECT_EQ(values[i], atKill[i]) << i;
      EXPECT_NEAR(values[i], i < kBefore ? 0.25f : 0.f, 1e-5f) << i;
      EXPECT_EQ(completions[i], 0) << i;
    } else {
      EXPECT_EQ(values[i], 1.f) << i;
      EXPECT_EQ(completions[i], 1) << i;
    }
  }
}

TEST_F(TweenTest, AVisitOfEveryTweenMayStartMoreWhichWaitForTheNextVisit) {
  // Enough that the list must grow while it is being visited.
  constexpr int kTweens = 100;
  for (int i = 0; i < kTweens; ++i) Tween::MoveX(node, 1, 1);
  Tweens& running = Engine::Service<Tweens>();
  int visited = 0;
  running.ForAll([&](Track&) {
    ++visited;
    Tween::MoveY(node, 1, 1);
  });
  EXPECT_EQ(visited, kTweens);
  visited = 0;
  running.ForAll([&visited](Track&) { ++visited; });
  EXPECT_EQ(visited, 2 * kTweens);
}

TEST_F(TweenTest, OfTwoOnOnePropertyTheLaterWins) {
  Tween::MoveX(node, 5, 0.1f);
  Tween::MoveX(node, -5, 0.1f);
  Step(2);
  EXPECT_EQ(node.Position().x, -5);
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsPartsWithTheirCallbacks) {
  Tween::Sequence(node)
      .Append(Tween::MoveX(node, 2, 0.1f).Relative().OnComplete(Note("x")))
      .Join(Tween::Scale(node, 3.f, 0.05f).OnComplete(Note("scale")))
      .AppendInterval(0.1f)
      .AppendCallback(Note("call"))
      .Loops(2)
      .OnLoop(Note("loop"))
      .OnComplete(Note("end"));
  Step(4);
  EXPECT_EQ(Notes(), "scale x call loop");
  EXPECT_EQ(node.Position().x, 0);
  Step(4);
  EXPECT_EQ(Notes(), "scale x call loop end");
  EXPECT_EQ(node.Position().x, 2);
}

TEST_F(TweenTest, ASequencePlaysAgainThePartsThatEndedBeforeItTurnedBack) {
  const Tween killed = Tween::Value(owner, 0, 1, 0.05f, [](float) {}).OnComplete(Note("killed"));
  Tween::Sequence(node)
      .Append(Tween::MoveX(node, 1, 0.05f).Ease(Ease::Linear).OnComplete(Note("a")))
      .Append(killed)
      .Append(Tween::MoveY(node, 1, 0.05f).Delay(0.05f).OnStart(Note("b")).OnComplete(Note("c")))
      .Loops(3, Loop::BackAndForth)
      .OnLoop(Note("loop"));
  killed.Kill();
  Step(3);
  EXPECT_EQ(Notes(), "a b");
  Step();
  EXPECT_EQ(Notes(), "c loop");
  EXPECT_EQ(node.Position(), Vec2(1, 1));
  Step(4);
  EXPECT_EQ(Notes(), "loop");
  EXPECT_EQ(node.Position(), Vec2(0, 0));
  Step();
  EXPECT_EQ(Notes(), "a");
  Step(3);
  EXPECT_EQ(Notes(), "c loop");
  EXPECT_EQ(node.Position(), Vec2(1, 1));
}

TEST_F(TweenTest, PartsThatComeDueOutOfTurnStillPlay) {
  // A delay below zero brings a part forward of one that starts earlier.
  Tween::Sequence(node)
      .Insert(0.2f, Tween::MoveX(node, 1, 0.05f).OnStart(Note("a")))
      .Insert(0.3f, Tween::MoveY(node, 1, 0.05f).Delay(-0.25f).OnStart(Note("early")));
  Step();
  EXPECT_EQ(Notes(), "early");
  Step(4);
  EXPECT_EQ(Notes(), "a");
}

TEST_F(TweenTest, APartAddedBeforeThoseThatEndedStillPlays) {
  const Tween sequence = Tween::Sequence(node);
  sequence.Append(Tween::MoveX(node, 1, 0.05f).OnComplete(Note("a")))
      .Append(Tween::MoveY(node, 1, 0.05f).OnComplete(Note("b")))
      .AppendInterval(0.1f)
      .AppendCallback([&] {
        diary.push_back("call");
        sequence.Insert(0, Tween::Scale(node, 2.f, 0.05f).OnComplete(Note("late")));
      })
      .AppendInterval(0.1f)
      .OnComplete(Note("end"));
  Step(5);
  EXPECT_EQ(Notes(), "a b call late");
  EXPECT_EQ(node.Scale(), Vec2(2, 2));
  Step(3);
  EXPECT_EQ(Notes(), "end");
}

TEST_F(TweenTest, ATweenIsPartOfOneSequenceAtMost) {
  const Tween move = Tween::MoveX(node, 1, 0.1f).Ease(Ease::Linear).OnComplete(Note("moved"));
  const Tween first = Tween::Sequence(node).Append(move);
  Tween::Sequence(owner).AppendInterval(0.05f).Append(move).OnComplete(Note("second"));
  first.Append(move).Append(first);
  const std::string refused =
      "A tween already in a sequence is not added to another, nor a sequence to itself";
  EXPECT_EQ(Notes(), fmt::format("{0} {0} {0}", refused));
  // Each plays as though the refused parts had never been offered.
  Step();
  EXPECT_EQ(Notes(), "second");
  EXPECT_FLOAT_EQ(node.Position().x, 0.5f);
  Step();
  EXPECT_EQ(Notes(), "moved");
  EXPECT_FALSE(first.IsActive());
}

TEST_F(TweenTest, ReturningShapesEndWhereTheyBegan) {
  Tween::Sequence(node).Append(Tween::MoveY(node, 4, 0.1f)).Loops(2, Loop::BackAndForth);
  Tween::Punch(node, 0.1f, 0.2f);
  Tween::ShakeRotation(node, 2, 0.2f);
  Step();
  EXPECT_GT(node.Scale().x, 1);
  EXPECT_NE(node.LocalRotation(), 0);
  Step();
  EXPECT_NEAR(node.Position().y, 4, 1e-4);
  Step(2);
  EXPECT_EQ(node.Position(), Vec2());
  EXPECT_EQ(node.Scale(), Vec2(1, 1));
  EXPECT_EQ(node.LocalRotation(), 0);
}

TEST_F(TweenTest, ArcsPassThroughTheirMiddle) {
  Tween::Jump(node, {2, 0}, 1.5f, 0.1f);
  Step();
  EXPECT_NEAR(node.Position().y, 1.5f, 1e-4);
  Step();
  Tween::Bezier(node, {6, 0}, {2, 4}, {6, 4}, 0.1f).Ease(Ease::Linear);
  Step();
  EXPECT_NEAR(glm::distance(node.Position(), Vec2(4, 3)), 0, 1e-3);
  Step();
  EXPECT_EQ(node.Position(), Vec2(6, 0));
}

TEST_F(TweenTest, AMoveBetweenPointsKeepsToItsLineWhereverTheNodeWas) {
  Tween::MoveBetween(node, {2, 0}, {2, 4}, 0.1f).Ease(Ease::Linear).OnComplete(Note("landed"));
  node.SetPosition({-7, 3});
  Step();
  EXPECT_NEAR(glm::distance(node.Position(), Vec2(2, 2)), 0, 1e-4);
  Step();
  EXPECT_EQ(node.Position(), Vec2(2, 4));
  EXPECT_EQ(Notes(), "landed");
}

TEST(EaseTest, NoEaseJumps) {
  for (int ease = 0; ease <= static_cast<int>(Ease::InFlash); ++ease) {
    for (float t = 0; t < 1; t += 0.001f) {
      ASSERT_NEAR(Eased(Ease{ease}, t), Eased(Ease{ease}, t + 0.001f), 0.02f)
          << ease << " at " << t;
    }
  }
}

}  // namespace
}  // namespace vantor

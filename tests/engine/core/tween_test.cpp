/*
 * Plays tweens frame by frame on the fixture's engine and checks what they write and which
 * callbacks come, in what order. Callbacks append words to the shared diary, and Notes() hands
 * back what has gathered since it was last read, so each expectation covers only the frames
 * stepped in between. A frame lasts 0.05 seconds, which makes a tween of 0.1 end in its second.
 * Many cases rest on tweens playing in the order they were made within a frame. Two longer tests
 * draw random operations from a fixed seed: one compares the engine with a simple model, the other
 * compares two ways of playing the same tweens.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <set>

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
  // Three frames are 0.15 seconds, of which the delay takes 0.1, so the tween is half way from
  // 10.3 to 0.3. Had it taken its start when it was made, the move in the meantime would have been
  // lost and it would stand near 0.15.
  EXPECT_NEAR(node.Position().x, 5.3f, 1e-4);
  Step();
  // Compared exactly, as the last write must be the target itself and not a sum that carries
  // rounding error.
  EXPECT_EQ(node.Position().x, 0.3f);
  EXPECT_EQ(Notes(), "done");
}

TEST_F(TweenTest, ZeroLengthTweensChainOneAFrame) {
  // Each completion makes the next tween of no length. If a new one were played in the frame that
  // made it, the frame would never end. The direct call gives the first hop and each of the two
  // frames gives one more.
  std::function<void()> again = [&] {
    diary.push_back("hop");
    Tween::Move(node, {}, 0).OnComplete(again);
  };
  again();
  Step(2);
  EXPECT_EQ(Notes(), "hop hop hop");
}

TEST_F(TweenTest, KillAllInsideACompletionSparesWhatIsMadeAfterIt) {
  // Made before the move below, the call comes first in the frame in which both are due, so
  // KillAll finds the move still unfinished. The call made right after KillAll must outlive it and
  // come one frame later.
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
  // A delayed call runs by real time, so it comes in the second and fourth frames although the
  // scale is 0. PauseOf passes it over too, even though its target is the owner.
  owner.After(0.1f, Note("call")).Loops(2);
  Tween::PauseOf(owner);
  Step(6);
  EXPECT_EQ(Notes(), "call call");

  Time::SetScale(1);
  Step(2);
  // The clock runs again, but the value tween is still held by PauseOf, so two frames bring
  // nothing until PlayOf lets it go.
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
  // Playing everything must not bring back the one that was killed while paused: its y stays 0 and
  // its completion never comes.
  Tween::PlayAll();
  Step(5);
  EXPECT_EQ(Notes(), "");
  // The first had played one frame of its four when it was killed, and a kill leaves the value
  // where it was.
  EXPECT_NEAR(node.Position().x, 0.25f, 1e-4);
  EXPECT_EQ(node.Position().y, 0);

  // Callbacks given after a tween first ran still come.
  const Tween later = Tween::ScaleX(node, 2, 0.1f).Loops(2);
  Step();
  later.OnUpdate(Note("update")).OnLoop(Note("loop")).OnComplete(Note("done"));
  Step(3);
  // Each loop takes two frames, and the first frame passed before the callbacks were given, so its
  // update is not noted. The other three frames bring four updates, so a frame in which a loop
  // ends must not be counted on to bring just one.
  EXPECT_EQ(Notes(), "update loop update update update loop done");
}

TEST_F(TweenTest, ManyKilledInOneFrameNeitherPlayNorCallBackAgainWhileTheRestPlayOn) {
  // Those made before the killers have played by the time they are killed; those made after have
  // not. Some are killed twice, and more are killed than the sweep looks for one by one.
  constexpr int kBefore = 50;
  constexpr int kCount = 60;
  // Of 60, the first rule picks the 30 even ones and the second picks 20. Ten, such as 4 and 10,
  // fall under both and are killed twice, which leaves 40 different ones killed.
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
  // Lasts one frame, so both killers complete in the first step, between the tweens made before
  // them and those made after.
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
  // Counts the tracks still listed once the frame is over. The two killers have ended as well, so
  // just the 20 survivors remain.
  Engine::Service<Tweens>().ForAll([&visited](Track&) { ++visited; });
  EXPECT_EQ(visited, kCount - killed) << "the frame's sweep kept killed tracks";

  const std::array<float, kCount> atKill = values;
  Step(4);
  for (int i = 0; i < kCount; ++i) {
    if (killedFirst(i) || killedLater(i)) {
      EXPECT_FALSE(tweens[i].IsActive()) << i;
      EXPECT_EQ(values[i], atKill[i]) << i;
      // Those made before the killers had one frame of four, or 0.25. Those made after never
      // wrote, so they keep the 0 that the array began with.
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
  // The callback adds to the list that is being walked, so the walk may hold neither a reference
  // into it across the call nor its current end as the limit. Otherwise it would read moved memory
  // or chase the tweens it starts.
  running.ForAll([&](Track&) {
    ++visited;
    Tween::MoveY(node, 1, 1);
  });
  EXPECT_EQ(visited, kTweens);
  visited = 0;
  running.ForAll([&visited](Track&) { ++visited; });
  // No frame is stepped here, so nothing has ended: the second visit finds the first hundred and
  // the hundred started by the visit.
  EXPECT_EQ(visited, 2 * kTweens);
}

TEST_F(TweenTest, AVisitByTargetMayStartKillOrJoinUpTweensOfThatTarget) {
  // The second visit joins the one that would come next to a sequence, and the third kills all.
  std::vector<Tween> tweens;
  for (int i = 0; i < 4; ++i) tweens.push_back(Tween::MoveX(node, 1, 1).OnComplete(Note("done")));
  Tweens& running = Engine::Service<Tweens>();
  int visits = 0;
  // The callback changes the target's set in three ways while it is walked. The kill in the third
  // visit ends all that is left on the node, so of four tweens only three are visited.
  running.ForTarget(node, [&](Track&) {
    ++visits;
    Tween::MoveY(node, 1, 0.05f);
    if (visits == 1) tweens[0].Kill();
    if (visits == 2) Tween::Sequence(owner).Append(tweens[1]);
    if (visits == 3) Tween::KillOf(node);
  });
  EXPECT_EQ(visits, 3);
  EXPECT_FALSE(Tween::IsTweening(node)) << "the visit by the kill inside reached the new ones";
  // Now part of a sequence on the owner, this one is no longer reached by KillOf or IsTweening for
  // the node, though the node is what it moves.
  EXPECT_TRUE(tweens[1].IsActive());
  Step(40);
  // Forty frames are two seconds, enough for the sequence's one. A single note shows that the
  // other three never completed.
  EXPECT_EQ(Notes(), "done");
  visits = 0;
  running.ForTarget(node, [&visits](Track&) { ++visits; });
  EXPECT_EQ(visits, 0);
}

// Every operation is done both to the engine and to a list of plain records. After each frame the
// order of the ends and the state of each target must agree. The fixed seed makes a failure repeat
// itself.
TEST_F(TweenTest, RandomStartsKillsPausesAndCompletionsMatchAPlainModel) {
  // Each tween goes from its number to one more, in whole frames, and is told apart by its end.
  struct Model {
    int target;
    int framesLeft;
    int frames;
    bool paused = false;
    bool over = false;
    bool isCall = false;
    bool isSequence = false;
    float written = -1;
    float expected = -1;
    Tween tween;
  };
  constexpr int kTargets = 4;
  std::mt19937 random(7);
  const auto below = [&random](int n) { return static_cast<int>(random() % n); };
  std::vector<Node*> targets;
  for (int i = 0; i < kTargets; ++i) targets.push_back(&engine.GetScene().Create("target"));
  std::vector<Model> models;
  std::vector<int> ends;
  std::vector<int> expectedEnds;
  const auto start = [&](int target) {
    const int id = static_cast<int>(models.size());
    const int frames = 1 + below(6);
    const float seconds = static_cast<float>(frames) * kFrameSeconds;
    Node& on = *targets[target];
    // Its number is coded in its values: number 5 goes from 6 to 7. A track's end less 2 therefore
    // gives the number back, and a value less its start gives the progress from 0 to 1.
    const auto from = static_cast<float>(id + 1);
    Model model{target, frames, frames};
    // Looks its record up by index at each call, as the list grows and a pointer to a record would
    // not survive that.
    const auto write = [&models, id](float value) {
      models[id].written = value - static_cast<float>(id + 1);
    };
    const auto ended = [&ends, id] { ends.push_back(id); };
    switch (below(4)) {
      case 0:
        model.isCall = true;
        model.tween = Tween::After(on, seconds, ended);
        break;
      case 1:
        model.isSequence = true;
        model.tween =
            Tween::Sequence(on)
                .Append(Tween::Value(on, from, from + 1, seconds, write).Ease(Ease::Linear))
                .OnComplete(ended);
        break;
      default:
        model.tween =
            Tween::Value(on, from, from + 1, seconds, write).Ease(Ease::Linear).OnComplete(ended);
    }
    models.push_back(std::move(model));
  };
  // A sequence counts as tweening its target, while a delayed call does not. KillOf, PauseOf and
  // PlayOf pass over calls in the same way.
  const auto tweening = [&](int target) {
    return std::ranges::any_of(models, [target](const Model& model) {
      return model.target == target && !model.over && !model.isCall;
    });
  };
  const auto activeOf = [&](int target) {
    std::set<int> active;
    for (int id = 0; id < static_cast<int>(models.size()); ++id) {
      const Model& model = models[id];
      // Sequences are left out because their own track carries no number by which the visit below
      // could tell them apart.
      if (model.target == target && !model.over && !model.isCall && !model.isSequence) {
        active.insert(id);
      }
    }
    return active;
  };

  for (int frame = 0; frame < 300; ++frame) {
    for (int op = below(6); op-- > 0;) {
      const int target = below(kTargets);
      Model* some = models.empty() ? nullptr : &models[below(static_cast<int>(models.size()))];
      switch (below(9)) {
        case 0:
        case 1:
          start(target);
          break;
        case 2:
          if (!some) break;
          some->tween.Kill();
          some->over = true;
          break;
        case 3:
          if (!some) break;
          some->tween.Pause();
          some->paused = true;
          break;
        case 4:
          if (!some) break;
          some->tween.Play();
          some->paused = false;
          break;
        case 5:
          // One that is over must be skipped, or the model would expect its end a second time. A
          // paused one can be completed all the same.
          if (!some || some->over) break;
          some->tween.Complete();
          some->over = true;
          if (!some->isCall) some->expected = 1;
          // Complete calls back at once, before the frame is stepped, so this end goes ahead of
          // those the frame will bring.
          expectedEnds.push_back(static_cast<int>(some - models.data()));
          break;
        case 6:
          Tween::KillOf(*targets[target]);
          for (Model& model : models) model.over |= model.target == target && !model.isCall;
          break;
        case 7: {
          const bool pause = below(2) == 0;
          pause ? Tween::PauseOf(*targets[target]) : Tween::PlayOf(*targets[target]);
          for (Model& model : models) {
            if (model.target == target && !model.isCall) model.paused = pause;
          }
          break;
        }
        default: {
          // A visit that starts more and kills some: each running one is visited once, and none
          // of those it starts.
          const std::set<int> before = activeOf(target);
          // Records from this index on were started by the visit itself. Only those may be killed
          // in it, so all that ran before it must still be visited.
          const std::size_t known = models.size();
          std::multiset<int> visited;
          Engine::Service<Tweens>().ForTarget(*targets[target], [&](Track& track) {
            // Passes over tracks that carry no number, such as those of calls and sequences.
            if (track.to.x > 0) visited.insert(static_cast<int>(track.to.x) - 2);
            if (below(3) == 0) start(below(2) == 0 ? target : below(kTargets));
            if (below(4) == 0 && models.size() > known) {
              Model& late = models[known + below(static_cast<int>(models.size() - known))];
              late.tween.Kill();
              late.over = true;
            }
          });
          for (const int id : visited) {
            ASSERT_LT(static_cast<std::size_t>(id), known) << "visited one it started";
            ASSERT_EQ(models[id].target, target);
            ASSERT_EQ(visited.count(id), 1u);
          }
          // None that ran before may be missed, however the list changed during the walk.
          for (const int id : before) ASSERT_TRUE(visited.contains(id)) << id;
        }
      }
    }

    Step();
    for (int id = 0; id < static_cast<int>(models.size()); ++id) {
      Model& model = models[id];
      if (model.over || model.paused) continue;
      // Only frames in which it is neither paused nor over count. A tween of four frames should
      // stand at 0.25 after its first.
      --model.framesLeft;
      if (!model.isCall) {
        model.expected = static_cast<float>(model.frames - model.framesLeft) / model.frames;
      }
      if (model.framesLeft == 0) {
        model.over = true;
        // The records are walked in the order they were made, so ends that fall in one frame are
        // expected in that order.
        expectedEnds.push_back(id);
      }
    }
    ASSERT_EQ(ends, expectedEnds) << "frame " << frame;
    for (int target = 0; target < kTargets; ++target) {
      ASSERT_EQ(Tween::IsTweening(*targets[target]), tweening(target)) << "frame " << frame;
    }
  }
  int played = 0;
  for (const Model& model : models) {
    if (model.isCall || model.expected < 0) continue;
    ++played;
    // The margin is wide because the values grow with the number of the tween, and a larger float
    // keeps fewer digits for the fraction that is left after the subtraction.
    EXPECT_NEAR(model.written, model.expected, 1e-3);
  }
  EXPECT_GT(played, 100);
}

TEST_F(TweenTest, AFunctionThatEndsItsSequenceStopsThePartsAfterIt) {
  // A value written by a function is part way through when it kills its sequence: the part that
  // starts with it plays no more, whether the value is eased plainly or along a curve.
  for (const bool curved : {false, true}) {
    node.SetPosition({});
    int writes = 0;
    const Tween sequence = Tween::Sequence(node);
    // Writes first in each frame, as it was appended before the move. Its second write kills the
    // sequence before the move has had its second turn.
    Tween value = Tween::Value(owner, 0, 1, 0.2f, [&](float) {
                    if (++writes == 2) sequence.Kill();
                  }).Ease(Ease::Linear);
    if (curved) value.Ease(Curve{{{0, 0, 1}, {1, 1, 1}}});
    sequence.Append(value).Join(Tween::MoveX(node, 4, 0.2f).Ease(Ease::Linear));
    Step(3);
    EXPECT_EQ(writes, 2) << curved;
    // One frame of four towards 4 is 1. Had the move still played after the kill, it would stand
    // at 2.
    EXPECT_FLOAT_EQ(node.Position().x, 1) << curved;
  }
}

TEST_F(TweenTest, RandomTweensPlayTheQuickWayAsTheyDoTheLongWay) {
  // Notes every value it is given, to the last bit, among the callbacks.
  struct Shade : Object {
    float Alpha() const { return alpha; }
    void SetAlpha(float value) {
      alpha = value;
      diary->push_back(fmt::format("a{}={:a}", id, value));
    }
    std::vector<std::string>* diary = nullptr;
    int id = 0;
    float alpha = 1;
  };
  constexpr int kNodes = 4;
  constexpr int kFrames = 1000;
  // Plays one whole random run and returns its diary. Callbacks draw from the same generator as
  // the loop, so one callback missing or out of turn changes all that is drawn after it, and the
  // diaries part soon after a difference.
  const auto play = [this](bool longWay, bool delaysBelowZero) {
    // Held until the run returns, so that the long way covers every frame of it and none of the
    // next run.
    std::optional<Track::TheLongWay> longWayOnly;
    if (longWay) longWayOnly.emplace();
    std::vector<std::string> diary;
    std::mt19937 random(29);
    const auto below = [&random](auto n) { return static_cast<int>(random() % n); };
    const auto chance = [&below](int percent) { return below(100) < percent; };
    std::vector<Node*> nodes;
    std::vector<std::unique_ptr<Shade>> shades;
    for (int i = 0; i < kNodes; ++i) {
      // Some lie under others, so that moves in the world go through their parents.
      Node& made = i < 2 ? engine.GetScene().Create("tweened") : nodes[below(i)]->AddChild("child");
      made.SetLocalPosition({static_cast<float>(i), 1});
      made.SetLocalRotation(static_cast<float>(i * 15));
      nodes.push_back(&made);
      shades.push_back(std::make_unique<Shade>());
      shades.back()->diary = &diary;
      shades.back()->id = i;
    }
    std::vector<Tween> made;
    // Gives an empty tween while none has been made yet, so the operations below are also tried on
    // an empty one.
    const auto some = [&] { return made.empty() ? Tween() : made[below(made.size())]; };
    // What a callback may do besides noting itself: kill, complete or start others, or the tween
    // that it is part of, `home`. Only one that comes once a loop is over completes its own, as
    // one that comes while it plays would complete it again and again as it does so.
    using Home = std::shared_ptr<Tween>;
    std::function<Tween(int depth)> change;
    const auto deed = [&](const Home& home, bool mayComplete) -> std::function<void()> {
      // The tween and the node are drawn before the choice, even for deeds that use neither, and
      // are fixed when the callback is made rather than when it comes.
      const Tween other = some();
      Node& target = *nodes[below(kNodes)];
      switch (below(9)) {
        case 0:
          return [other] { other.Kill(); };
        case 1:
          return [other] { other.Complete(); };
        case 2:
          return [home] { home->Kill(); };
        case 3:
          return [home, mayComplete] { mayComplete ? home->Complete() : home->Kill(); };
        case 4:
          return [&target] { Tween::KillOf(target); };
        case 5:
          return [&] { made.push_back(change(1)); };
        default:
          return [] {};
      }
    };
    const auto noted = [&](std::string what, const Home& home, bool mayComplete = false) {
      // The deed is done once, at the first, second or third call according to the number drawn.
      // The count goes below zero after that, so later calls only note themselves.
      return [&diary, what, then = deed(home, mayComplete), calls = below(3)]() mutable {
        diary.push_back(what);
        if (calls-- == 0) then();
      };
    };
    // Steps of half a frame from 0 to 0.175 seconds, so that ends fall both on frames and between
    // them, and some tweens have no length at all.
    const auto seconds = [&] { return static_cast<float>(below(8)) * kFrameSeconds / 2; };
    const auto settle = [&](Tween tween, int id, const Home& home) {
      if (chance(60)) tween.Ease(chance(60) ? Ease::Linear : static_cast<Ease>(below(14)));
      // Once one has been given, every sequence looks at all its parts that are not due.
      if (chance(25)) tween.Delay(chance(90) || !delaysBelowZero ? seconds() : -kFrameSeconds);
      if (chance(15)) {
        tween.Loops(chance(85) ? 2 + below(2) : Tween::kForever,
                    chance(50) ? Loop::Restart : Loop::BackAndForth);
      }
      if (chance(10)) tween.RealTime();
      if (chance(10)) tween.Relative();
      if (chance(10)) tween.OnStart(noted(fmt::format("s{}", id), home));
      if (chance(8)) tween.OnUpdate(noted(fmt::format("u{}", id), home));
      if (chance(15)) tween.OnLoop(noted(fmt::format("l{}", id), home, true));
      if (chance(30)) tween.OnComplete(noted(fmt::format("c{}", id), home, true));
      return tween;
    };
    const auto single = [&](int id, const Home& home) {
      Node& on = *nodes[below(kNodes)];
      const float to = static_cast<float>(below(9)) - 4;
      switch (below(9)) {
        case 0:
          return Tween::Move(on, {to, -to}, seconds());
        case 1:
          return Tween::MoveY(on, to, seconds());
        case 2:
          return Tween::LocalMove(on, {-to, to}, seconds());
        case 3:
          return Tween::Scale(on, to, seconds());
        case 4:
          return Tween::ScaleX(on, to, seconds());
        case 5:
          return Tween::Rotate(on, to * 40, seconds());
        case 6:
          return Tween::MoveBetween(on, {to, 0}, {0, to}, seconds());
        case 7:
          return Tween::Fade(*shades[below(kNodes)], to / 4, seconds());
        default:
          // Written by a function, which may do anything.
          return Tween::Value(on, 0, to, seconds(),
                              [&diary, id, then = chance(40) ? deed(home, false) : [] {},
                               calls = below(4)](float value) mutable {
                                diary.push_back(fmt::format("v{}={:a}", id, value));
                                if (calls-- == 0) then();
                              });
      }
    };
    change = [&](int depth) {
      // Only a label for the notes. The list grows once the outermost change returns, so the parts
      // and nested sequences of one change share a number.
      const int id = static_cast<int>(made.size());
      // Callbacks are given before the tween they belong to is complete, so they hold this shared
      // place and read it when they come. Parts of a sequence are given the sequence's place, so
      // their deeds end the whole of it.
      const auto home = std::make_shared<Tween>();
      if (chance(30)) return *home = settle(single(id, home), id, home);
      *home = Tween::Sequence(*nodes[below(kNodes)]);
      for (int part = below(6); part-- > 0;) {
        // Depth limits the nesting: a change at depth 0 may hold a sequence that holds another,
        // and one started by a callback, at depth 1, has a level less.
        const Tween added =
            depth < 2 && chance(15) ? change(depth + 1) : settle(single(id, home), id, home);
        switch (below(6)) {
          case 0:
            home->Join(added);
            break;
          case 1:
            home->Insert(seconds(), added);
            break;
          case 2:
            home->AppendInterval(seconds()).Append(added);
            break;
          case 3:
            home->AppendCallback(noted(fmt::format("p{}", id), home)).Append(added);
            break;
          default:
            home->Append(added);
        }
      }
      return settle(*home, id, home);
    };

    for (int frame = 0; frame < kFrames; ++frame) {
      for (int count = below(5); count-- > 0;) {
        switch (below(11)) {
          case 0:
            some().Kill();
            break;
          case 6:
            // Its pool takes it back, and those under it: their tweens die.
            if (chance(30)) nodes[below(kNodes)]->BeginNewLife();
            break;
          case 1:
            some().Complete();
            break;
          case 2:
            some().Pause();
            break;
          case 3:
            some().Play();
            break;
          case 4:
            Tween::KillOf(*nodes[below(kNodes)]);
            break;
          case 5:
            Time::SetScale(std::array{0.f, 0.5f, 1.f, 1.f, 2.f}[below(5)]);
            break;
          default:
            made.push_back(change(0));
        }
      }
      Step();
      diary.push_back(fmt::format("frame {}", frame));
      for (const Node* node : nodes) {
        const Vec2 at = node->Position();
        diary.push_back(fmt::format("{:a} {:a} {:a} {:a} {:a}", at.x, at.y, node->Scale().x,
                                    node->Scale().y, node->LocalRotation()));
      }
    }
    // The callbacks refer to the diary, the shades and the nodes of this run, so every tween must
    // be dead before these go.
    Tween::KillAll();
    Time::SetScale(1);
    Step();
    // The others were all added under these two or their children, so they go with them.
    for (int i = 0; i < 2; ++i) nodes[i]->Destroy();
    Step();
    return diary;
  };

  // Without delays below zero first, as the first of them turns a quicker path off for good.
  for (const bool delaysBelowZero : {false, true}) {
    const std::vector<std::string> quick = play(false, delaysBelowZero);
    const std::vector<std::string> slow = play(true, delaysBelowZero);
    // The lengths are compared first so that the entries can then be compared one by one, which
    // names the first that differs.
    ASSERT_EQ(quick.size(), slow.size());
    for (std::size_t i = 0; i < quick.size(); ++i) ASSERT_EQ(quick[i], slow[i]) << "entry " << i;
    // It has much to compare: values written by functions and to components, and callbacks.
    const auto count = [&quick](char first) {
      return std::ranges::count_if(quick,
                                   [first](const std::string& entry) { return entry[0] == first; });
    };
    EXPECT_GT(count('v'), 300);
    EXPECT_GT(count('a'), 300);
    EXPECT_GT(count('c'), 100);
    EXPECT_GT(count('l'), 20);
  }
}

TEST_F(TweenTest, ATweenCompletedFromItsOwnCallbacksCompletesOnce) {
  // From its update it played to its end, which called the update again, without end; from its
  // start or a loop's end it ended twice. The callbacks on the way to its end still come.
  using Given = Tween (Tween::*)(Tween::Callback) const;
  struct Case {
    const char* name;
    Given give;
    const char* notes;
  };
  for (const auto& [name, give, notes] :
       {Case{"start", &Tween::OnStart, "asked done"},
        Case{"update", &Tween::OnUpdate, "asked asked asked asked done"},
        Case{"loop", &Tween::OnLoop, "asked asked asked done"}}) {
    node.SetPosition({0, 0});
    const auto self = std::make_shared<Tween>();
    *self = Tween::MoveX(node, 2, 0.2f).Loops(3).OnComplete(Note("done"));
    ((*self).*give)([self, this] {
      diary.push_back("asked");
      self->Complete();
    });
    // Five frames are 0.25 seconds, well short of the 0.6 that three loops need, so the tween can
    // only have ended through Complete.
    Step(5);
    EXPECT_FALSE(self->IsActive()) << name;
    EXPECT_EQ(node.Position().x, 2) << name;
    // From the update, the first frame asks once and completing then plays the ends of all three
    // loops, each with its update: four in all. From the loop, the first end asks and the two that
    // remain follow. Done must come once in each case.
    EXPECT_EQ(Notes(), notes) << name;
  }
}

TEST_F(TweenTest, TheMemoryOfABusyTimeGoesBackOnceItIsOver) {
  const std::size_t before = TrackMemory::HeldBytes();
  for (int i = 0; i < 3000; ++i) Tween::MoveX(node, 1, kFrameSeconds);
  const std::size_t busy = TrackMemory::HeldBytes();
#if !defined(__SANITIZE_ADDRESS__)
  // Left out under the sanitizer, where blocks given back are not kept for reuse and the held
  // count need not rise.
  EXPECT_GT(busy, before);
#endif
  Step(2);
  // May also be less than before, as chunks left free by earlier tests can be handed back along
  // with these.
  EXPECT_LE(TrackMemory::HeldBytes(), before);
  // And it serves the next busy time as before.
  for (int i = 0; i < 3000; ++i) Tween::MoveX(node, 2, kFrameSeconds);
  Step();
  EXPECT_EQ(node.Position().x, 2);
  // The second busy time must make do with what the first one needed, or the memory would creep up
  // with each.
  EXPECT_LE(TrackMemory::HeldBytes(), busy);
}

TEST_F(TweenTest, OfTwoOnOnePropertyTheLaterWins) {
  Tween::MoveX(node, 5, 0.1f);
  Tween::MoveX(node, -5, 0.1f);
  Step(2);
  // Both write x in every frame, and the one made later writes last.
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
  // At the loop's end the sequence goes back to its start, x included. The relative move therefore
  // begins from 0 again and ends the second pass at 2, not at 4.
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
  // Killed after it was added, this part neither plays nor calls back, but its 0.05 seconds stay
  // in the sequence. The last part thus starts its delay at 0.1, moves from 0.15 and ends at 0.2.
  killed.Kill();
  Step(3);
  EXPECT_EQ(Notes(), "a b");
  Step();
  EXPECT_EQ(Notes(), "c loop");
  EXPECT_EQ(node.Position(), Vec2(1, 1));
  Step(4);
  // On the way back the parts undo their moves without their callbacks, and only the sequence's
  // loop is noted.
  EXPECT_EQ(Notes(), "loop");
  EXPECT_EQ(node.Position(), Vec2(0, 0));
  Step();
  EXPECT_EQ(Notes(), "a");
  Step(3);
  // On the third pass completions come again, but the start noted as b does not, as it was called
  // on the first.
  EXPECT_EQ(Notes(), "c loop");
  EXPECT_EQ(node.Position(), Vec2(1, 1));
}

TEST_F(TweenTest, PartsThatComeDueOutOfTurnStillPlay) {
  // A delay below zero brings a part forward of one that starts earlier.
  Tween::Sequence(node)
      .Insert(0.2f, Tween::MoveX(node, 1, 0.05f).OnStart(Note("a")))
      .Insert(0.3f, Tween::MoveY(node, 1, 0.05f).Delay(-0.25f).OnStart(Note("early")));
  Step();
  // Set at 0.3 with a delay of -0.25, it is due at 0.05, in the first frame. A sequence that
  // stopped looking at the first part not yet due, the one at 0.2, would miss it.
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
        // Placed at 0 when the sequence is already at 0.2, behind parts that have ended. It must
        // be played to its end all the same, though its whole time has passed.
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
  // Offers the move to the sequence that already holds it, and then the sequence to itself. With
  // the try by the second sequence above, that makes three refusals.
  first.Append(move).Append(first);
  const std::string refused =
      "A tween already in a sequence is not added to another, nor a sequence to itself";
  EXPECT_EQ(Notes(), fmt::format("{0} {0} {0}", refused));
  // Each plays as though the refused parts had never been offered.
  Step();
  // A refused part adds no time: the second sequence ends after its interval of one frame, where
  // the move would have made it three.
  EXPECT_EQ(Notes(), "second");
  EXPECT_FLOAT_EQ(node.Position().x, 0.5f);
  Step();
  EXPECT_EQ(Notes(), "moved");
  EXPECT_FALSE(first.IsActive());
}

TEST_F(TweenTest, ReturningShapesEndWhereTheyBegan) {
  // Two loops of 0.1 last as long as the punch and the shake. The three touch position, scale and
  // rotation, so they can run together without overwriting each other.
  Tween::Sequence(node).Append(Tween::MoveY(node, 4, 0.1f)).Loops(2, Loop::BackAndForth);
  Tween::Punch(node, 0.1f, 0.2f);
  Tween::ShakeRotation(node, 2, 0.2f);
  Step();
  EXPECT_GT(node.Scale().x, 1);
  EXPECT_NE(node.LocalRotation(), 0);
  Step();
  EXPECT_NEAR(node.Position().y, 4, 1e-4);
  Step(2);
  // Exact, since a small error left at each return would add up on a node that is shaken or
  // punched often.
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
  // Half way, a cubic curve weighs its ends by 1/8 and its control points by 3/8. From (2, 0) that
  // gives x = 0.25 + 0.75 + 2.25 + 0.75 = 4 and y = 1.5 + 1.5 = 3.
  EXPECT_NEAR(glm::distance(node.Position(), Vec2(4, 3)), 0, 1e-3);
  Step();
  EXPECT_EQ(node.Position(), Vec2(6, 0));
}

TEST_F(TweenTest, AMoveBetweenPointsKeepsToItsLineWhereverTheNodeWas) {
  Tween::MoveBetween(node, {2, 0}, {2, 4}, 0.1f).Ease(Ease::Linear).OnComplete(Note("landed"));
  // Moved off the line before the first frame, where a plain move would take its start from. This
  // one must keep to the start it was given.
  node.SetPosition({-7, 3});
  Step();
  EXPECT_NEAR(glm::distance(node.Position(), Vec2(2, 2)), 0, 1e-4);
  Step();
  EXPECT_EQ(node.Position(), Vec2(2, 4));
  EXPECT_EQ(Notes(), "landed");
}

TEST(EaseTest, NoEaseJumps) {
  // Walks the eases by number up to InFlash, so one placed after it in the enum would not be
  // covered.
  for (int ease = 0; ease <= static_cast<int>(Ease::InFlash); ++ease) {
    for (float t = 0; t < 1; t += 0.001f) {
      // A step of 0.001 may change the value by 0.02 at most. That leaves room for a slope of 20,
      // while any larger break in a curve fails.
      ASSERT_NEAR(Eased(static_cast<Ease>(ease), t), Eased(static_cast<Ease>(ease), t + 0.001f),
                  0.02f)
          << ease << " at " << t;
    }
  }
}

}  // namespace
}  // namespace vantor

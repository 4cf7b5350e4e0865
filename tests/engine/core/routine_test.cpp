/*
 * Tests coroutines run by a Behaviour: when they resume within a frame, what ends them, and when
 * their locals are destroyed. The small routines write to the diary that the fixture shares with
 * tweens and log lines, so one string shows the order of everything. The last test drives hundreds
 * of scripted routines with random operations and steps a plain model beside them; after each
 * frame the whole diary must equal the model's. Script and the model's resume have to agree on the
 * meaning of each kind of wait, so a change to one needs the same change in the other.
 */
#include <array>
#include <random>

#include "engine/core/core_fixture.h"

namespace vantor {
namespace {

class RoutineTest : public CoreFixture {
 protected:
  // Ticks before its first wait, so Run alone already notes one tick. It never ends by itself.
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
    // Stopping itself does not cut the routine off on the spot: it runs on to its next co_await
    // and is not resumed from there, so "beyond" is never noted. The test must have stored the
    // routine's own handle in this member first.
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
    // A local of the coroutine, so its destructor runs when the suspended routine is destroyed.
    // The heir must still exist at that moment.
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

  /// One of the random test's scripts: each of its waits as a kind and a length, noting each step.
  Routine Script(int id, std::vector<std::pair<int, float>> waits) {
    // Kinds are 0 scaled seconds, 1 real seconds, 2 next frame, 3 end of frame, 4 until its flag
    // is set, and 5 stop itself. The waits are taken by value because the routine outlives the
    // call that made it.
    const Parting parting{[this, id] { diary.push_back(fmt::format("{}:gone", id)); }};
    for (std::size_t step = 0; step < waits.size(); ++step) {
      diary.push_back(fmt::format("{}:{}", id, step));
      const auto [kind, seconds] = waits[step];
      if (kind == 0) co_await Seconds(seconds);
      if (kind == 1) co_await RealSeconds(seconds);
      if (kind == 2) co_await NextFrame();
      if (kind == 3) co_await EndOfFrame();
      if (kind == 4) co_await Until([this, id] { return flags[id]; });
      if (kind == 5) {
        handles[id].Stop();
        co_await NextFrame();
      }
    }
    diary.push_back(fmt::format("{}:end", id));
  }

  bool open = false;
  RoutineHandle handle;
  std::array<bool, 512> flags{};
  std::array<RoutineHandle, 512> handles;
};

TEST_F(RoutineTest, RunsAtOnceThenAtMostOnceAFrameAndSurvivesKillAll) {
  // The wait is far shorter than the 0.05 s frame, yet two frames give two ticks, not a hundred.
  // KillAll ends tweens and leaves routines alone.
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
  // The tween falls between the two parts of the routine in one frame: the condition is asked
  // first, tweens run next, and the end of the frame comes last.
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
    // The single tick is from Run itself. Four frames make 0.2 s, so a routine that had survived
    // would have ticked again.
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
  // Twenty frames of 0.05 s make up the one second of the Ticker, so each inherited routine ticks
  // exactly once more.
  Step(20);
  EXPECT_EQ(std::ranges::count(diary, "tick"), kLetGo);
}

TEST_F(RoutineTest, RandomWaitsStopsAndGoneOwnersMatchAPlainModel) {
  // The model asks every routine every frame what it waits for, in the order they were started.
  struct Model {
    int id;
    int owner;
    // The owner's life number when the routine started. Once the owner's number has moved on, the
    // routine no longer counts as running.
    std::uint32_t life;
    std::vector<std::pair<int, float>> waits;
    // Counts the waits begun, so the current one is waits[step - 1]. With two waits, step is 1 and
    // 2 while waiting and 3 once the script has ended.
    std::size_t step = 0;
    float seconds = 0;
    std::int64_t resumedFrame = 0;
    bool stopped = false;
    // Stays true for a stopped routine until the frame's end lets it go, which is when its "gone"
    // is due.
    bool listed = true;
  };
  constexpr int kOwners = 4;
  std::mt19937 random(3);
  const auto uniform = [&random](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  std::vector<Behaviour*> owners;
  std::array<std::uint32_t, kOwners> lives{};
  for (int i = 0; i < kOwners; ++i) owners.push_back(&node.AddChild("owner").Add<Behaviour>());
  std::vector<Model> models;
  std::vector<std::string> expected;
  std::int64_t frame = 0;
  const auto running = [&](const Model& model) {
    return !model.stopped && model.step <= model.waits.size() && model.life == lives[model.owner];
  };
  // Mirrors one resumption of Script. With waits {4, 2} and the flag already set, a single call
  // notes steps 0 and 1, and then stops at the wait for the next frame.
  const auto resume = [&](Model& model) {
    model.resumedFrame = frame;
    for (;;) {
      if (model.step == model.waits.size()) {
        // Its locals go as it ends, and not when it is let go.
        expected.push_back(fmt::format("{}:end", model.id));
        expected.push_back(fmt::format("{}:gone", model.id));
        ++model.step;
        return;
      }
      expected.push_back(fmt::format("{}:{}", model.id, model.step));
      const auto [kind, seconds] = model.waits[model.step++];
      model.seconds = kind <= 1 ? seconds : 0;
      if (kind == 5) model.stopped = true;
      // A condition that holds already is passed at once.
      if (kind != 4 || !flags[model.id]) return;
    }
  };
  const auto kindOf = [](const Model& model) {
    return model.step == 0 || model.step > model.waits.size() ? -1
                                                              : model.waits[model.step - 1].first;
  };

  while (frame < 400) {
    for (int op = static_cast<int>(random() % 4); op-- > 0;) {
      const int owner = static_cast<int>(random() % kOwners);
      switch (random() % 8) {
        case 0:
        case 1:
        case 2: {
          // The ids index flags and handles, which hold 512 entries each, so no more scripts are
          // started after that.
          if (models.size() == 512) break;
          const int id = static_cast<int>(models.size());
          std::vector<std::pair<int, float>> waits(random() % 5);
          for (auto& [kind, seconds] : waits) {
            kind = static_cast<int>(random() % 12 == 0 ? 5 : random() % 5);
            seconds = uniform(0, 0.2f);
          }
          // Its handle is known only once its first run is over.
          if (!waits.empty() && waits[0].first == 5) waits[0].first = 2;
          models.push_back({id, owner, lives[owner], waits});
          // Run executes the script up to its first wait at once, so the model takes that step at
          // once too. The frame number has not yet been raised, which lets the routine resume in
          // the coming step.
          resume(models.back());
          handles[id] = owners[owner]->Run(Script(id, waits));
          break;
        }
        case 3:
          if (!models.empty()) {
            Model& model = models[random() % models.size()];
            handles[model.id].Stop();
            model.stopped = true;
          }
          break;
        case 4:
          owners[owner]->StopRoutines();
          for (Model& model : models) model.stopped |= model.owner == owner;
          break;
        case 5:
          // A new life for the owner, as a pool gives, without switching it off.
          owners[owner]->GetNode().BeginNewLife();
          ++lives[owner];
          break;
        case 6:
          owners[owner]->GetNode().SetActive(false);
          owners[owner]->GetNode().SetActive(true);
          for (Model& model : models) model.stopped |= model.owner == owner;
          break;
        default:
          flags[random() % 512] = true;
      }
    }
    if (random() % 30 == 0) Time::SetScale(std::array{0.f, 0.5f, 1.f, 2.f}[random() % 4]);
    const float seconds = uniform(0.005f, 0.05f);
    engine.Step(seconds);
    ++frame;
    const float scaled = seconds * Time::Scale();
    // The passes follow the engine's order within a frame: timed and conditional waits, then ends
    // of frame, then letting go. A routine resumed in the first pass that reaches an end of frame
    // goes on in the second, within the same frame.
    const std::size_t count = models.size();
    for (std::size_t i = 0; i < count; ++i) {
      Model& model = models[i];
      if (!model.listed || model.resumedFrame == frame) continue;
      const int kind = kindOf(model);
      bool due = false;
      if (kind == 0) due = (model.seconds -= scaled) <= kTimeSlackSeconds;
      if (kind == 1 || kind == 2 || kind == 5) {
        due = (model.seconds -= kind == 1 ? seconds : 0.f) <= kTimeSlackSeconds;
      }
      // A routine that is no longer running must not have its condition asked, so running comes
      // first.
      if (kind == 4) due = running(model) && flags[model.id];
      if (due && running(model)) resume(model);
    }
    for (std::size_t i = 0; i < count; ++i) {
      if (models[i].listed && kindOf(models[i]) == 3 && running(models[i])) resume(models[i]);
    }
    for (Model& model : models) {
      if (model.listed && !running(model)) {
        model.listed = false;
        // A script that reached its end has noted "gone" already, in resume. Only those cut short
        // get it here.
        if (model.step <= model.waits.size()) expected.push_back(fmt::format("{}:gone", model.id));
      }
    }
    // The diary is never cleared, so this compares the full history, including the order between
    // routines.
    ASSERT_EQ(diary, expected) << "frame " << frame;
    for (const Model& model : models) {
      ASSERT_EQ(handles[model.id].IsRunning(), running(model)) << model.id;
    }
  }
  Time::SetScale(1);
  // Guards against a run that proves little: enough routines must have been started, and enough of
  // them let go.
  EXPECT_GT(models.size(), 200u);
  EXPECT_GT(std::ranges::count_if(models, [](const Model& model) { return !model.listed; }), 100);
}

}  // namespace
}  // namespace vantor

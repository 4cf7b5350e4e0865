#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <tuple>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "board/balls/ball.h"
#include "board/balls/ball_hub.h"
#include "board/balls/ball_templates.h"
#include "board/cells/gird_view.h"
#include "board/geometry.h"
#include "data/data_dynamic.h"
#include "enemies/enemy_hub.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/time.h"
#include "foundations/screens/ui_hub.h"
#include "playtest/autoplay.h"
#include "playtest/career/home_hand.h"
#include "playtest/driver.h"
#include "powerups/powerup_hub.h"

namespace vantor {
namespace {

template <class Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double ResidentMegabytes() {
  double total = 0;
  double pages = 0;
  std::ifstream("/proc/self/statm") >> total >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// What the game holds in its heap, without the pages that the allocator keeps free for later.
double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Draws a frame as the window does, without showing it.
DrawList& DrawFrame() {
  DrawList& frame = Renderer::Current().Draw(1, Finish::Prompt);
  frame.textureChanges.clear();  // a display would take them
  return frame;
}

/// The real game at rest on its home page, some way into the campaign.
struct Bench : Driver {
  explicit Bench(int fps, decltype(DriverOptions::frame) frame = {}) {
    options.fps = fps;
    options.noTutorial = true;
    options.frame = std::move(frame);
    Boot();
    UntilLoaded();
    DataDynamic::ZoneData().SetZone(16);
    DataDynamic::PlayerData().Level = 30;
    Restart();
    UntilLoaded();
    HomeHand(*this).ClearScreen();
  }

  /// Steps and batches one frame, as the window does; returns the number of batches.
  std::size_t Frame() {
    Step();
    return DrawFrame().batches.size();
  }

  void StartBattle(int zone) {
    DataDynamic::ZoneData().Zone = zone;
    DataDynamic::StaminaData().Quantity = StaminaData::kUsualMax;
    Tap("Play");
    player.ReachTurn();
  }

  Autoplayer player{*this};
};

/// Seven full rows of enemies that outlast the benchmark, and twelve powerups that strike them.
void PackTheBoard() {
  Switches().ignoreDamagePlayer = true;
  Level().enemyHub->Poolling();
  Level().gird->ResetGird();
  for (int cell = 0; cell < kCellCount - kBoardColumns; ++cell) {
    const auto kind = static_cast<EnemyDefine>(cell % 8);
    Level().enemyHub->SpawnEnemy(kind, *Level().gird->listNote[cell], 1'000'000);
  }
  for (const int number : {2, 14, 15, 18, 20, 25, 26, 27, 31, 43, 54, 74}) {
    Level().powerupHub->Active(static_cast<PowerupType>(number - 1), false);
  }
}

/// Throws balls until so many are in flight. Every third is of the equipped set.
void KeepInFlight(int balls, Random& random) {
  BallHub& launcher = *Level().ballHub;
  while (launcher.GetNode().ChildCount() < balls) {
    const BallType kind = random.Chance(33) ? random.Pick(kStartingBallSet) : BallType::B_0;
    launcher.MakeBall(BallTemplate(kind), {random.Range(-4.f, 4.f), kHeroStart.y})
        .EventShoot(random.Range(-78.f, 78.f));
  }
}

/// One frame of a battle with that many balls in flight.
void HeavyBattle(benchmark::State& state) {
  Bench game(144);
  game.StartBattle(2);
  PackTheBoard();
  game.Wait(2);
  Random random(1);
  const auto frame = [&] {
    KeepInFlight(static_cast<int>(state.range()), random);
    return game.Frame();
  };
  for (int warmUp = 0; warmUp < 3 * 144; ++warmUp) frame();

  std::vector<double> times;
  std::size_t batches = 0;
  for (auto _ : state)
    times.push_back(MillisecondsOf([&] { batches = std::max(batches, frame()); }));
  std::ranges::sort(times);
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["most_batches"] = static_cast<double>(batches);
}

void HomeIdle(benchmark::State& state) {
  Bench game(144);
  for (int warmUp = 0; warmUp < 144; ++warmUp) game.Frame();
  for (auto _ : state) benchmark::DoNotOptimize(game.Frame());
}

/// The slowest frame, step and drawing, from the start through a first walk over the home's screens
/// and into a battle, at a window's pace. Every picture, letter and screen is new to it, but for
/// the first frame of each start, which `Launch` measures. Its label says where the slowest was; it
/// fails past the longest that a frame may take.
void FirstUse(benchmark::State& state) {
  constexpr double kLongestFrameMs = 50;
  constexpr std::chrono::microseconds kFrame{1'000'000 / 60};
  for (auto _ : state) {
    double slowest = 0;
    int tooLong = 0;
    std::string during = "loading";
    std::string slowestDuring;
    const auto timed = [&](const std::function<void()>& step) {
      // What is made aside has the time here that it would have between a window's frames.
      const auto due = std::chrono::steady_clock::now() + kFrame;
      const double ms = MillisecondsOf([&] {
        step();
        DrawFrame();
      });
      if (Time::Frame() > 1) {
        tooLong += ms > kLongestFrameMs;
        if (ms > slowest) std::tie(slowest, slowestDuring) = std::tie(ms, during);
      }
      std::this_thread::sleep_until(due);
    };
    Bench game(60, timed);
    during = "home";
    game.Wait(1);
    for (const char* widget :
         {"TabShop", "TabBalls", "TabAbilities", "TabSettings", "TabBattle", "DailyTasks", "Close",
          "SevenDays", "Close", "GrowthFund", "Close", "SeasonPass", "Close", "Offline", "Close",
          "DailyPacks", "Close", "Play"}) {
      during = widget;
      game.Tap(widget);
      game.Wait(1);
    }
    game.Wait(5);
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["frames_over_50ms"] = tooLong;
    state.SetLabel("slowest after " + slowestDuring);
    if (tooLong > 0) {
      const std::string fault =
          fmt::format("{} frames took over {} ms, the slowest {:.1f} ms after {}", tooLong,
                      kLongestFrameMs, slowest, slowestDuring);
      state.SkipWithError(fault.c_str());
    }
  }
}

/// From nothing to the first frame, ready to be shown.
void Launch(benchmark::State& state) {
  for (auto _ : state) {
    Driver game;
    game.Boot();
    game.Step();
    benchmark::DoNotOptimize(Renderer::Current().Draw(1, Finish::Prompt));
  }
}

/// Fifty battles in one sitting: how much faster than real time they play, and what they leave:
/// the memory taken from the system, what of it the heap holds in use, and the textures. It fails
/// past the most that the game may take in all, and when the heap in use grows by a twentieth or
/// more from the tenth battle to the fiftieth. The heap is the steadier sign of growth: pictures
/// made aside and not yet taken come and go in it by a megabyte or two.
void LongSitting(benchmark::State& state) {
  constexpr double kMostMegabytes = 200;
  constexpr double kMostGrowth = 0.05;
  for (auto _ : state) {
    Bench game(60);
    double gameSeconds = 0;
    double realSeconds = 0;
    for (int battle = 1; battle <= 50; ++battle) {
      game.StartBattle(1 + battle % 5);
      game.Frame();
      gameSeconds -= Time::RealNow();
      realSeconds += MillisecondsOf([&] { game.player.Play(); }) / 1000;
      gameSeconds += Time::RealNow();
      game.Frame();
      HomeHand(game).ClearScreen();
      if (battle == 10 || battle == 50) {
        // Two minutes at rest on the home, by which time what was made aside for the battle's end
        // or the home's first frame and not taken is let go, and a frame that waits for every
        // picture it shows: what is measured does not hang on which pictures the workers happen to
        // have in hand.
        for (int minute = 0; minute < 2; ++minute) {
          game.Frame();
          game.Wait(61);
        }
        game.Frame();
        Renderer::Current().Draw(1, Finish::Final).textureChanges.clear();
      }
      if (battle == 10) {
        state.counters["mb_after_10"] = ResidentMegabytes();
        state.counters["heap_mb_after_10"] = HeapMegabytes();
      }
    }
    state.counters["mb_after_50"] = ResidentMegabytes();
    state.counters["heap_mb_after_50"] = HeapMegabytes();
    state.counters["texture_mb"] =
        static_cast<double>(Renderer::Current().TextureBytes()) / (1 << 20);
    state.counters["times_real_time"] = gameSeconds / realSeconds;
    const double taken = std::max(state.counters["mb_after_10"], state.counters["mb_after_50"]);
    const double total = taken + state.counters["texture_mb"];
    const double growth =
        state.counters["heap_mb_after_50"] / state.counters["heap_mb_after_10"] - 1;
    state.counters["heap_growth"] = growth;
    if (total > kMostMegabytes) {
      const std::string fault = fmt::format(
          "{:.1f} MB in all, over the {} MB that the game may take", total, kMostMegabytes);
      state.SkipWithError(fault.c_str());
    } else if (growth >= kMostGrowth) {
      const std::string fault = fmt::format(
          "the heap in use grew {:.1f}% from the tenth battle to the fiftieth, not less than "
          "{:.0f}%",
          growth * 100, kMostGrowth * 100);
      state.SkipWithError(fault.c_str());
    }
  }
}

/// How many frames a heavy battle is timed over. An instruction counter, which runs the game many
/// times slower, may ask for fewer through VANTOR_BENCH_FRAMES.
benchmark::IterationCount HeavyFrames() {
  constexpr benchmark::IterationCount kFrames = 3000;
  const char* asked = std::getenv("VANTOR_BENCH_FRAMES");
  return asked ? std::max<benchmark::IterationCount>(1, std::atoll(asked)) : kFrames;
}

BENCHMARK(HeavyBattle)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(HeavyFrames())
    ->Unit(benchmark::kMillisecond);
BENCHMARK(HomeIdle)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstUse)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Launch)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(LongSitting)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vantor

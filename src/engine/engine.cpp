/*
 * Builds the one running engine, advances it frame by frame and takes it down. `Step` moves the
 * clocks first, then runs the scene's phases and the services in a fixed order, so updates see
 * this frame's input and late updates see this frame's contacts. Services are made on first use
 * and found by slot number, while a second list owns them in the order they were made. The `Time`
 * functions read the current engine, so one must be running.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/particles/particles.h"
#include "engine/physics/physics.h"
#include "engine/routine/routines.h"
#include "engine/scene/scene.h"
#include "engine/time.h"
#include "engine/tween/tweens.h"
#include "platform/memory.h"
#include "platform/platform.h"

namespace vantor {
namespace {

// Before the workers make their first pictures, whose blocks would otherwise stay with them, and
// before main, while the program has its one thread: the allocator's settings must not change
// while other threads allocate.
[[maybe_unused]] const bool freedMemoryGoesBack = HandBackFreedMemory();

}  // namespace

// Members are initialised in the order of their declaration, so `platform` is set before its seed
// is read. One seed fixes both random streams, and its complement gives the second a start of its
// own.
Engine::Engine(Platform host)
    : platform(std::make_unique<Platform>(std::move(host))),
      scene(std::make_unique<Scene>()),
      rulesRandom(Random(platform->seed).Next()),
      looksRandom(Random(~platform->seed).Next()) {
  if (current) throw std::logic_error("an engine is already running");
  current = this;
}

Engine::~Engine() {
  quitting = true;
  scene->Clear();
  // The newest service goes first, as it may lean on older ones. Its slot is null before `newest`
  // releases it at the end of the turn, so a destructor that asks for a service already gone gets
  // a new one, which this loop then removes too.
  while (!services.empty()) {
    const std::shared_ptr<void> newest = std::move(services.back());
    services.pop_back();
    std::ranges::replace(slots, newest.get(), nullptr);
  }
  current = nullptr;
}

std::size_t Engine::ReserveSlot() {
  // The count belongs to the process and not to an engine, so a type keeps its slot number when
  // the game is started again.
  static std::size_t reserved = 0;
  return reserved++;
}

void* Engine::Install(std::size_t slot, std::shared_ptr<void> service) {
  if (slot >= slots.size()) slots.resize(slot + 1);
  return slots[slot] = services.emplace_back(std::move(service)).get();
}

void Engine::Step(float seconds) {
  ++frame;
  realDelta = seconds;
  delta = seconds * timeScale;
  realNow += realDelta;
  now += delta;

  scene->RunStarts();
  Input::Current().Dispatch();
  scene->RunUpdates();
  Service<Routines>().Advance();
  Service<Tweens>().Advance();
  Particles::MoveSleepersOn();
  scene->RunAnimations();
  Service<Physics>().FindContacts();
  scene->RunLateUpdates();
  Service<Routines>().FinishFrame();
  scene->FinishFrame();
  scene->RunLayouts();
}

void Engine::SetFocused(bool focused) {
  scene->Broadcast([focused](Component& component) { component.OnAppFocus(focused); });
}

void Engine::SetPaused(bool paused) {
  scene->Broadcast([paused](Component& component) { component.OnAppPause(paused); });
}

void Engine::Quit() {
  // The flag is set before the hooks run, so they see `IsQuitting` as true, and a second call does
  // nothing.
  if (std::exchange(quitting, true)) return;
  scene->Broadcast([](Component& component) { component.OnAppQuit(); });
}

float Time::Delta() { return Engine::Current().delta; }
float Time::RealDelta() { return Engine::Current().realDelta; }
double Time::Now() { return Engine::Current().now; }
double Time::RealNow() { return Engine::Current().realNow; }
std::int64_t Time::Frame() { return Engine::Current().frame; }
float Time::Scale() { return Engine::Current().timeScale; }
void Time::SetScale(float scale) { Engine::Current().timeScale = scale; }

}  // namespace vantor

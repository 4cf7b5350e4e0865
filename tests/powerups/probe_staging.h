#pragma once

#include <algorithm>
#include <functional>

#include "board/attacks/rocket.h"
#include "board/cells/note_vfx.h"
#include "board/items/item_hub.h"
#include "enemies/enemies_action_manager.h"
#include "powerups/arena.h"
#include "powerups/effects/strikes.h"

// What the probes share to stage their trials.
namespace vantor::probe {

inline constexpr int kTrials = 2000;
/// For trials that take a new enemy, or time.
inline constexpr int kSlowTrials = 400;

/// Between trials, so that their sparks, numbers and coins do not pile up.
inline void Breathe(Arena& arena) {
  Level().itemHub->Pooling();
  arena.Step();
}

template <class Trial>
double PercentOf(Arena& arena, int trials, Trial trial) {
  int successes = 0;
  for (int i = 0; i < trials; ++i) {
    successes += trial() ? 1 : 0;
    Breathe(arena);
  }
  return 100.0 * successes / trials;
}

/// Takes its debuffs away, and says whether it had that one.
inline bool Cure(Enemy& enemy, DebuffType debuff) {
  const bool had = enemy.DebuffControl().Has(debuff);
  enemy.DebuffControl().Pool();
  return had;
}

inline void Tick(Arena& arena, Enemy& enemy) {
  enemy.DebuffControl().DeActiveOnNewWave([] {});
  arena.Settle();
}

inline void Typhoon(Enemy& enemy) {
  Level().vfxHub->GetVfx<Wind>(Vfx::Wind).StartAnim(&enemy, 10, 0);
}

inline void Missile(Arena& arena) {
  Rocket::Spawn(Level().ballHub->GetNode(), {0, 0}).Attack({0, 0}, 10);
  arena.WaitFor([] { return !Level().ballHub->HasBall(); });
}

inline void Lava(Enemy& enemy) {
  NoteVFX::Lay(HazardKind::Lava, *enemy.girdNote);
  enemy.girdNote->EnemySelected(&enemy);
}

template <class Action>
int ItemsDropped(ItemType type, Action action) {
  const auto count = [type] {
    return std::ranges::count(Level().itemHub->GetNode().GetAllInChildren<Item>(), type,
                              &Item::Type);
  };
  const auto before = count();
  action();
  return static_cast<int>(count() - before);
}

/// Runs one of the enemies' phases to its end.
inline void RunPhase(Arena& arena, void (EnemiesActionManager::*phase)(std::function<void()>)) {
  bool done = false;
  std::invoke(phase, *Level().enemiesActionManager, [&done] { done = true; });
  if (!arena.WaitFor([&done] { return done; })) arena.Fail("a phase of the enemies does not end");
  arena.Settle();
}

}  // namespace vantor::probe

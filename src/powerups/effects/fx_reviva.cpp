/*
 * Sweeps a strike along one row from left to right and kills the living enemies it reaches. Rows
 * start slightly apart, and row 0 then moves the wave view on to BossMove.
 */
#include "powerups/effects/fx_reviva.h"

#include "battle/level_manager.h"
#include "battle/turns/wave_view.h"
#include "board/cells/gird_view.h"
#include "enemies/enemy.h"
#include "powerups/effects/vfx_base.h"
#include "powerups/effects/vfx_hub.h"

namespace vantor {
namespace {

constexpr float kUnitsPerSecond = 20;
constexpr float kRunUpUnits = 5;
/// The far row starts last, and so is the one that moves the turn on.
constexpr int kLastRow = 0;
constexpr float kLastDelaySeconds = 0.1f;

}  // namespace

FxReviva::FxReviva(Node& node, int row)
    : rect(AddHiddenParticles(node, "strike/sweeper")), row(row) {}

void FxReviva::EventReviva() {
  // Ends a sweep still under way, so that two never push the same node.
  Stop();
  Run(Sweep());
}

void FxReviva::Stop() {
  StopRoutines();
  rect->SetActive(false);
}

Routine FxReviva::Sweep() {
  // Row 0 waits the full 0.1 seconds, and higher rows less.
  co_await Seconds(kLastDelaySeconds * static_cast<float>(kBoardRows - row) / kBoardRows);
  rect->SetPosition(CellCentre(row, 0) - Vec2{kRunUpUnits, 0});
  rect->SetActive(true);

  for (int col = 0; col < kBoardColumns; ++col) {
    co_await GlideTo(CellCentre(row, col).x);
    // Asked on arrival, so an enemy that has died since the start is passed over.
    if (Enemy* enemy = Level().gird->GetGirdById(row, col)->LivingEnemy()) {
      Level().vfxHub->SpawnVfx(Vfx::RevivaKill, CellCentre(row, col));
      enemy->KillByReviva();
    }
  }

  co_await GlideTo(CellCentre(row, kBoardColumns - 1).x + kRunUpUnits);
  rect->SetActive(false);
  // Reached only at the end of a full sweep: if Stop cuts row 0 short, the state is not set here.
  if (row == kLastRow) Level().waveView->SetState(WaveStatus::BossMove);
}

Routine FxReviva::GlideTo(float x) {
  // Steps depend on the frame time and may overshoot `x`; a glide whose goal is already passed
  // returns without waiting.
  while (rect->Position().x < x) {
    co_await NextFrame();
    rect->SetPosition(rect->Position() + Vec2{kUnitsPerSecond * Time::Delta(), 0});
  }
}

}  // namespace vantor

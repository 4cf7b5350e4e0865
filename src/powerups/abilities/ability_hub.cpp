/*
 * Chooses how a run opens, by opening the wheel or by setting the wave view's state.
 * CheckLuckySpin is the entry, and passes on to CheckPowerup when no wheel is due. Both refuse to
 * act while the home screen shows, since either can be called from outside.
 */
#include "powerups/abilities/ability_hub.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/screens/hud/ui_game_play.h"
#include "battle/screens/picks/popup_powerup.h"
#include "battle/turns/wave_view.h"
#include "data/data_constants.h"
#include "foundations/screens/ui_hub.h"
#include "platform/log.h"

namespace vantor {
namespace {

constexpr float kGoldMinerDelaySeconds = 0.5f;

bool IsFirstWave() { return Level().waveView->Model().firstWave; }

/// A run must not open behind the home screen.
bool RefusedAtHome() {
  const Ref<UiBaseView>& home = Screens().uiHome.View();
  if (!home || !home->IsShown()) return false;
  Log::Warning("Powerup On Wave Start: {}", Manager().IsPlaying());
  return true;
}

}  // namespace

void AbilityHub::ApplyData() { abilityParameter = DataConstants::AbilityData().ApplyData(); }

void AbilityHub::CheckLuckySpin() {
  // This mode skips the wheel and the pick: half a second later control is unlocked directly.
  if (Manager().ModeGordMiner()) {
    After(kGoldMinerDelaySeconds, [] {
      Screens().uiGamePlay->SetAlpla(true);
      Level().waveView->SetState(WaveStatus::UnlockControl);
    });
    return;
  }
  if (!Manager().ModeNormal() || RefusedAtHome()) return;

  Screens().uiGamePlay->SetAlpla(false);
  // When the wheel opens, the wave's state is left alone in this branch.
  if (IsFirstWave() && abilityParameter.LuckySpinOnStart > 0 && !Level().loadRezone) {
    Screens().popupSpin.Open();
  } else {
    CheckPowerup();
  }
}

void AbilityHub::CheckPowerup() {
  if (!Manager().ModeNormal() || RefusedAtHome() || !IsFirstWave()) return;
  // With PowerupOnStart at 1 on the first wave, and loadRezone and FirstSelect both false, the
  // state becomes SpawnUnitAndEnemies. If either flag is true, it becomes AddWave.
  const bool owed = HasPowerup() && !Level().loadRezone && !Screens().popupPowerup->FirstSelect;
  Level().waveView->SetState(owed ? WaveStatus::SpawnUnitAndEnemies : WaveStatus::AddWave);
}

bool AbilityHub::HasPowerup() const { return IsFirstWave() && abilityParameter.PowerupOnStart > 0; }

AbilityHub& BuildAbilityHub(Node& parent) {
  return parent.AddChild("AbilityHub").Add<AbilityHub>();
}

}  // namespace vantor

/*
 * Heals the hero on the heal event and plays the effect at most once per lock period.
 */
#include "powerups/powerup_event_close.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/turns/wave_view.h"
#include "foundations/events/event_dispatcher.h"
#include "powerups/abilities/ability_hub.h"
#include "powerups/effects/hero_effects.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

constexpr float kHealLockSeconds = 0.5f;

}  // namespace

void PowerupEventClose::OnCreate() {
  Bus().AddListener(EventKey::EventHealHP, *this, &PowerupEventClose::HealHp);
}

void PowerupEventClose::EventGetItem() {
  Level().vfxHub->GetVfx<GetItem>(Vfx::GetItem).StartAnim(Level().playerView->Position());
}

void PowerupEventClose::HealHp() {
  const AbilityParameter& abilities = Level().abilityHub->abilityParameter;
  // The two heals are added separately, and before the early return below, so a skipped effect
  // never costs the hero HP.
  for (int heal : {abilities.HealHpOnSelectPowerup, abilities.HealHp}) {
    if (heal > 0) Level().playerView->Model().AddHP(heal);
  }

  // In normal mode, a heal during wave 1 shows no effect.
  const bool openingPick = Manager().ModeNormal() && Level().waveView->Model().wave == 1;
  if (openingPick || healLock.IsActive()) return;
  // The callback is empty because only the running timer matters.
  healLock = After(kHealLockSeconds, [] {});
  Level().vfxHub->PlayerHeal();
}

}  // namespace vantor

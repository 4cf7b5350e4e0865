/*
 * Owns the powerups of a run, from taking or restoring them to putting them away. Picks and
 * restores both go through `Acquire`, which creates the powerup from its cached template, records
 * it, gives it the shared model and puts it in force. `powerupOnActive` holds the types and
 * `powerupBases` the objects, and the two are filled together. Afterwards the calculator is told
 * to unlock what the new holdings allow.
 */
#include "powerups/powerup_hub.h"

#include <algorithm>

#include "battle/developer_switches.h"
#include "battle/level_manager.h"
#include "battle/resume/rezone_container.h"
#include "data/data_constants.h"
#include "engine/math/random.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/pools/resource_cache.h"
#include "platform/log.h"
#include "powerups/hero/player_view.h"
#include "powerups/offers/powerup_calculator.h"
#include "powerups/powerup_binding.h"
#include "powerups/powerup_event_close.h"

namespace vantor {

PowerupHub& BuildPowerupHub(Node& parent) {
  // `Acquire` creates powerups by type name, so the templates must be cached before the first one
  // is taken.
  ResourceCache::LoadAll("Prefabs/Powerups", DataConstants::PowerupBinding().Templates);
  auto& hub = parent.AddChild("PowerupHub").Add<PowerupHub>();
  hub.eventClose = hub.GetNode().Add<PowerupEventClose>();
  return hub;
}

void PowerupHub::OnCreate() { Bus().AddListener(EventKey::None, *this, &PowerupHub::Pooling); }

bool PowerupHub::Holds(PowerupType type) const {
  return std::ranges::find(powerupOnActive, type) != powerupOnActive.end();
}

PowerupBase* PowerupHub::GetPowerupBase(PowerupType type) const {
  for (const Ref<PowerupBase>& powerup : powerupBases) {
    if (powerup && powerup->Type() == type) return powerup.Get();
  }
  return nullptr;
}

void PowerupHub::Active(PowerupType type, bool showinfo) {
  Acquire(type, Acquired::Picked);
  PowerupCalculator& offers = DataConstants::PowerupCalculator();
  if (Switches().toolHack) offers.UpdateListPowerupInGame(type);
  // This follows `Acquire` because an entry's needs are judged by what is held, the new type
  // included.
  offers.UnlockForVolley();
  if (showinfo) ShowInfo(type);
}

void PowerupHub::Acquire(PowerupType type, Acquired how) {
  if (Holds(type)) return;
  const auto powerup = ResourceCache::Instantiate<PowerupBase>(NameOf(type), &GetNode());
  // Nothing has been recorded yet, so a type that could not be created does not count as held.
  if (!powerup) return;
  // It counts as held before it acts: its first heal or ball already obeys its own rule.
  powerupOnActive.push_back(type);
  powerupBases.push_back(powerup);
  powerup->SetModel(model);
  powerup->SetType(type);
  // Comes last, because `Init` acts at once and may need the model and the type.
  powerup->Init(how);
}

void PowerupHub::ShowInfo(PowerupType type) const {
  Bus().Dispatch(EventKey::EventShowInfoItemIngame{{DataConstants::PowerupData().GetInfo(type)}});
}

void PowerupHub::LoadDataRezone(const std::vector<PowerupRezone>& rezones) {
  Log::Info("Restoring {} powerups", rezones.size());
  PowerupCalculator& offers = DataConstants::PowerupCalculator();
  PlayerModel& hero = Level().playerView->Model();
  // The saved HP goes with the final maximum, and would be cut by the ones on the way there.
  const int savedHp = hero.currentHp;
  for (const PowerupRezone& saved : rezones) {
    Acquire(saved.Type, Acquired::Restored);
    // `Init` has just set the stack to 1, so the saved value has to be written after it.
    if (PowerupBase* powerup = GetPowerupBase(saved.Type)) powerup->SetStack(saved.stack);
    offers.UpdateListPowerupInGame(saved.Type);
    ShowInfo(saved.Type);
  }
  // Done once after the loop, so the order of the saved powerups cannot affect what unlocks.
  offers.UnlockForVolley();
  hero.RestoreHP(savedHp);
}

void PowerupHub::Pooling() {
  // All at once: one that lingered would still be listening in the next battle.
  for (const Ref<PowerupBase>& powerup : std::exchange(powerupBases, {})) {
    // `powerupBases` is already empty here, so `GetPowerupBase` finds nothing during the loop,
    // while `Holds` still answers from the old types.
    if (powerup) powerup->ReturnToPool();
  }
  powerupOnActive.clear();
  if (eventClose) eventClose->Pooling();
}

// The roll must be below `PercentCrit`, hence the 1 taken off: a value of 5 wins on 1 to 4, and a
// value of 1 never wins.
bool PowerupHub::CheckCrit() const { return Random::Rules().Chance(model->data.PercentCrit - 1); }

bool PowerupHub::DeathPercent() const {
  // Each call rolls afresh and each success is announced, so ask only once per hit.
  if (!Random::Rules().Chance(model->data.PercentHeadShoot)) return false;
  Bus().Dispatch(EventKey::AddWaveHeadShot);
  return true;
}

}  // namespace vantor

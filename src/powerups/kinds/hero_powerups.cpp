/*
 * Runs the powerups whose effect changes as the battle goes on, by answering events with changes
 * to the hero's model and to the shared powerup model. OnEnable subscribes to the events, and
 * Active applies what taking the powerup does; HpUp and Tonic skip their healing there when a run
 * is resumed. Damage bonuses are added to the hero as differences, so a class has to remember what
 * it gave in order to take back exactly that much.
 */
#include "powerups/kinds/hero_powerups.h"

#include <fmt/format.h>

#include "battle/level_manager.h"
#include "battle/turns/wave_view.h"
#include "board/damage/damage_factory.h"
#include "engine/math/random.h"
#include "foundations/events/event_dispatcher.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

constexpr int kHpUpPercent = 20;
constexpr int kTonicPercent = 5;
/// How often the tonic heals, and how long the shield stays down.
constexpr int kCycleWaves = 5;

PlayerModel& Hero() { return Level().playerView->Model(); }

}  // namespace

void HpUp::Active(Acquired how) {
  // Read before the raise, so that the read-out can show the earlier figure.
  hpBase = Hero().data.Hp;
  Hero().AddFullHPOnPercent(kHpUpPercent);
  // A resumed run needs the higher maximum again, but not a second heal or effect.
  if (how == Acquired::Restored) return;
  Hero().AddHPOnPercent(kHpUpPercent);
  Level().vfxHub->SpawnVFXInPlayer(Vfx::VfxP1, /*isFoot=*/true);
}

std::string HpUp::Details() const {
  return fmt::format("+10% HpBase: {}->{}", hpBase, Hero().currentHp);
}

void Tonic::OnEnable() {
  // Passing Picked makes the event take the whole path, healing included; Restored would return
  // before the heal.
  Bus().AddListener(EventKey::RoundStrength, *this, [this] { Active(Acquired::Picked); });
}

void Tonic::Active(Acquired how) {
  Model().data.PercentWaveAddHp += kTonicPercent;
  if (how == Acquired::Restored) return;
  Hero().HealHPFromAll(kTonicPercent);
  Level().vfxHub->PlayerHeal();
}

std::string Tonic::Details() const {
  const int percent = Stack() * kTonicPercent;
  return fmt::format("+{}% Hp Recover: {} + {} {} left", percent, Hero().data.HpBase,
                     DamageFactory::Percent(Hero().data.Hp, percent),
                     kCycleWaves - Level().waveView->Model().roundStrength);
}

void InvincibleShield::OnEnable() {
  Bus().AddListener(EventKey::NewWave, *this, &InvincibleShield::AddRound);
  Bus().AddListener(EventKey::PlayerTakeDamage, *this, [this] { playerTakeDamage = true; });
}

void InvincibleShield::Active(Acquired) { ActiveShield(true); }

// A hit does not drop the shield at once: the next wave event does. Suppose that event comes with
// wave 4. The count is then 0, waves 5 to 8 bring it to 4, and wave 9 makes it 5 and raises the
// shield again.
void InvincibleShield::AddRound() {
  if (Model().data.Invincible) {
    if (playerTakeDamage) ActiveShield(false);
  } else if (++round == kCycleWaves) {
    ActiveShield(true);
  }
}

void InvincibleShield::ActiveShield(bool status) {
  round = 0;
  // Hits are noted while the shield is down too. Without this reset, an old one would end a new
  // shield at the next wave.
  playerTakeDamage = false;
  Model().data.Invincible = status;
  Level().playerView->SetShield(status);
}

std::string InvincibleShield::Details() const {
  return fmt::format("Active immortal on 5 round -> {} left", kCycleWaves - round);
}

// The hero's flag is the one record of the revive, so whatever clears the flag also brings the
// stack to 0.
int FreeRevive::Stack() const { return Hero().revivaByPowerup ? 1 : 0; }

void FreeRevive::SetStack(int value) { Hero().revivaByPowerup = value > 0; }

const HpStateDamage::State HpStateDamage::kFull = {
    EventKey::EventPlayerFullHp, &PlayerModel::IsFullHP, &PlayerModel::EventPlayerFullHP};
const HpStateDamage::State HpStateDamage::kLow = {EventKey::EventPlayerLowHp, &PlayerModel::IsLowHP,
                                                  &PlayerModel::EventPlayerLowHP};

void HpStateDamage::OnEnable() {
  bonus = 0;
  Bus().AddListener(state.event, *this, &HpStateDamage::Follow);
}

// Relies on the listener from OnEnable being in place: the event sent here leads to Follow, so a
// state that already holds counts at once.
void HpStateDamage::Active(Acquired) { std::invoke(state.announce, Hero()); }

void HpStateDamage::Follow() {
  const int due = std::invoke(state.holds, Hero()) ? Tuning().percent : 0;
  // Adds only the difference from what was given before. With a percent of 30, entering the state
  // adds 30, a repeated event adds 0, and leaving it adds -30.
  Hero().AddDamage(due - std::exchange(bonus, due));
}

TurnBoon::Boon TurnBoon::Damage(int percent) {
  return [percent](PowerupModel&, bool on) { Hero().AddDamage(on ? percent : -percent); };
}

TurnBoon::Boon TurnBoon::Heal(int percent) {
  return [percent](PowerupModel&, bool on) {
    if (on) Hero().AddHPOnPercent(percent);
  };
}

TurnBoon::Boon TurnBoon::BossGuard() {
  return [](PowerupModel& rules, bool on) { rules.P96Active = on; };
}

void TurnBoon::OnEnable() {
  inForce = nullptr;
  Bus().AddListener(EventKey::EventEnemyMoveCompleted, *this, &TurnBoon::Toss);
}

void TurnBoon::Toss() {
  // Must come before the draw, while inForce still names the old boon. Drawing Damage(20) twice
  // running thus gives -20 and +20, not a growing bonus. On the first toss there is nothing to
  // take back.
  if (inForce) inForce(Model(), false);
  inForce = Random::Rules().Pick(boons);
  inForce(Model(), true);
}

}  // namespace vantor

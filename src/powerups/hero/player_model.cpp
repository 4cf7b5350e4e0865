/*
 * Holds the hero's HP, shield and damage, and applies the rules that change them. Hits come in
 * through TakeDamage, heals through the percent methods, and changes of the maximum through
 * CutDownTo; all of them alter the HP in AddHP, which clamps it, updates the gauges and sends the
 * events. SetData must run first, as it wipes the record and sets the view that the others use. A
 * resumed battle then lays its saved values on top.
 */
#include "powerups/hero/player_model.h"

#include <algorithm>
#include <cmath>

#include "battle/developer_switches.h"
#include "battle/level_manager.h"
#include "battle/resume/rezone_container.h"
#include "battle/run/camera_control.h"
#include "battle/run/game_view.h"
#include "battle/screens/hud/ui_game_play.h"
#include "battle/turns/wave_view.h"
#include "board/damage/damage_factory.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/hero_default.h"
#include "enemies/enemy.h"
#include "engine/math/random.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/screens/ui_hub.h"
#include "powerups/abilities/ability_hub.h"
#include "powerups/hero/hero_skill.h"
#include "powerups/hero/player_view.h"
#include "powerups/powerup_hub.h"

namespace vantor {
namespace {

constexpr int kLowHpPercent = 40;
constexpr int kDodgePercent = 10;
constexpr int kStanceCutPercent = 20;
constexpr int kOverhealShieldPercent = 20;
constexpr int kElementCount = static_cast<int>(kDamageTypeNames.size());

constexpr PowerupType kRecovery = PowerupType::P_5;
constexpr PowerupType kIronShield = PowerupType::P_8;
constexpr PowerupType kFullHpDamage = PowerupType::P_9;
constexpr PowerupType kLowHpDamage = PowerupType::P_10;

constexpr auto Percent = &DamageFactory::Percent;

float Fraction(int part, int whole) {
  // Without a shield its maximum is 0, and the bar reads empty instead of dividing by zero.
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

/// A tenth, with halves rounded to even.
int RecoveryBonus(int heal) { return static_cast<int>(std::nearbyint(heal / 10.0)); }

int GetHPFromAbility(const AbilityParameter& bonus, int hp) {
  // Both percentages are taken from the base and don't compound: for 1000 HP, a flat 50 with 10
  // and 5 percent adds 50 + 100 + 50 = 200.
  return bonus.HP + Percent(hp, bonus.PercentHp) + Percent(hp, bonus.PercentAddParameterPlayer);
}

int GetDamageFromAbility(const AbilityParameter& bonus, int damage) {
  return bonus.Damage + Percent(damage, bonus.PercentDamage) +
         Percent(damage, bonus.PercentAddParameterPlayer);
}

}  // namespace

void PlayerModel::SetData(PlayerView& owner) {
  const HeroDefault& table = DataConstants::HeroDefault();
  const HeroType hero = DataDynamic::PlayerData().TypeHero;
  const AbilityParameter& bonus = Level().abilityHub->abilityParameter;
  const int hp = Switches().hackHpPlayer ? Switches().hpPlayer : table.GetHP(hero);
  const int damage = table.GetDamage(hero);

  *this = {};
  // Set after the record is cleared, which would otherwise wipe it.
  view = owner;
  data = {.Hp = hp + GetHPFromAbility(bonus, hp),
          .HpBase = hp,
          .HpDefault = hp,
          .Damage = damage + GetDamageFromAbility(bonus, damage),
          .DamageBase = damage};
  // HPLimited is a second ceiling beside data.Hp. The two start equal, and LimitOnHP moves only
  // this one.
  currentHp = HPLimited = data.Hp;
  CanRevive = true;
  CreateDamage(data.Damage);
}

void PlayerModel::CreateDamage(int damage) {
  playerDamages.clear();
  // The index is cast straight to a DamageType, so the list of names must keep the order and
  // length of that enum.
  for (int element = 0; element < kElementCount; ++element) {
    playerDamages.push_back({{.Type = static_cast<DamageType>(element), .Damage = damage}});
  }
}

void PlayerModel::LoadRezoneData(const PlayerRezone& saved) {
  playerDamages = saved.playerDamages;
  RestoreHP(saved.hp);
  Level().gameView->Control().SetCoin(saved.coin);
  // The wave is restored before SetExp, which draws the EXP bar against a threshold that depends
  // on it.
  DataDynamic::ZoneData().Wave = Level().waveView->Model().wave = saved.curWave;
  view->SetExp(saved.Exp, saved.Level);
  Screens().uiGamePlay->ResetCombo();
}

void PlayerModel::RestoreHP(int hp) {
  // Goes round AddHP, so a restored value earns no recovery bonus and sends no heal event. Passing
  // the same HP as the old value keeps the number from counting.
  currentHp = hp;
  ShowChangeFrom(hp);
}

bool PlayerModel::IsLowHP() const { return HpPercent(kLowHpPercent); }

// The limit itself counts: with a maximum of 1000, exactly 400 HP is low at 40 percent.
bool PlayerModel::HpPercent(int percent) const { return currentHp <= Percent(data.Hp, percent); }

float PlayerModel::GetProgessHp() const { return Fraction(currentHp, data.Hp); }

float PlayerModel::GetProgessShield() const { return Fraction(currentShield, data.Shield); }

int PlayerModel::GetDamage(DamageType type) const {
  const auto entry = std::ranges::find(playerDamages, type, &DamagePlayer::Type);
  // A type without an entry of its own deals the general damage.
  return entry == playerDamages.end() ? data.Damage : entry->Damage;
}

void PlayerModel::TakeDamage(const EventKey::EventPlayerTakeDamage& hit) {
  // Sent first, since the invincibility powerup answers it by raising its shield.
  Bus().Dispatch(EventKey::PlayerTakeDamage);
  if (Switches().ignoreDamageEnemy) return Flinch();

  const PowerupModel& powerups = Level().powerupHub->Model();
  if (powerups.data.Invincible) return;
  // The chance is drawn only while the powerup is active, so the random sequence isn't used up by
  // other hits.
  if (powerups.P39Active && Random::Rules().Chance(kDodgePercent)) return;

  const bool fromBoss = hit.enemy && hit.enemy->Model().IsBoss();
  // The order sets the result. A boss's hit of 100 against a 30 percent ward becomes 70, a shield
  // of 20 leaves 50, and the stance's 20 percent cut makes it 40. Cutting before the shield would
  // give another figure.
  int damage = AbsorbWithShield(view->heroSkill->Soften(hit.Damage, fromBoss));
  if (fromBoss && powerups.P96Active) damage -= Percent(damage, kStanceCutPercent);
  // Even a hit that the shield absorbs whole costs 1 HP.
  damage = std::max(damage, 1);

  AddHP(Switches().hackKillPlayer ? -currentHp : -damage);
  Flinch();
  Bus().Dispatch(EventKey::EventDamageEnemy{.Damage = damage, .Position = view->Position()});
  DataDynamic::DataSetting().HapticTick();
}

void PlayerModel::Flinch() const {
  // Called after the HP has changed, so a killing blow asks for no hurt clip.
  if (!Death()) view->Control().SetHurt();
  Level().cameraControl->Shake();
}

int PlayerModel::AbsorbWithShield(int damage) {
  // The shield can't drop below 0, and data.Shield keeps its full size so that the bar can show
  // the share left.
  const int absorbed = std::clamp(damage, 0, currentShield);
  currentShield -= absorbed;
  return damage - absorbed;
}

void PlayerModel::AddHP(int hp) {
  const int oldHp = currentHp;
  // Only heals get the bonus: 25 becomes 27, since 2.5 rounds to 2. A loss passes through
  // unchanged.
  if (hp > 0 && Level().ContainsPowerup(kRecovery)) hp += RecoveryBonus(hp);

  // Added in 64 bits, since a huge heal could overflow an int before the clamp is reached.
  const int unclamped = Saturate(std::int64_t{currentHp} + hp);
  if (unclamped > data.Hp && Level().ContainsPowerup(kIronShield)) {
    // Healing past the maximum becomes a shield. At 950 of 1000 HP, a heal of 300 leaves a surplus
    // of 250, which is capped at 20 percent, or 200.
    currentShield = data.Shield =
        std::min(Percent(data.Hp, kOverhealShieldPercent), unclamped - data.Hp);
  }
  // Whichever ceiling is lower holds, and the HP never goes below 0.
  currentHp = std::max(0, std::min({unclamped, HPLimited, data.Hp}));

  ShowChangeFrom(oldHp);
  if (hp > 0) Bus().Dispatch(EventKey::EventPlayerHealsHP{.HP = hp, .Position = view->Position()});
}

void PlayerModel::AddHPOnPercent(int percent) { AddHP(Percent(currentHp, percent)); }

void PlayerModel::AddHPOnPercent(float percent) {
  // Fractions are cut off: 2.5 percent of 333 HP is 8.325, which heals 8.
  AddHP(DamageFactory::Truncate(static_cast<float>(currentHp) * percent / 100));
}

void PlayerModel::HealHPFromAll(int percent) { AddHP(Percent(data.Hp, percent)); }

void PlayerModel::LimitOnHP(int percent) {
  // A negative percent lowers the ceiling: -20 on a maximum of 1000 takes it from 1000 to 800, and
  // a hero at 900 HP is cut down to 800.
  HPLimited += Percent(data.Hp, percent);
  CutDownTo(HPLimited);
}

void PlayerModel::AddFullHPOnPercent(int percent) {
  const int gain = Percent(data.Hp, percent);
  data.Hp += gain;
  // Both ceilings rise by the same amount, so a limit set earlier keeps its distance. The current
  // HP isn't raised.
  HPLimited += gain;
  CutDownTo(data.Hp);
}

void PlayerModel::SetHpDefault(int percent) {
  // Each call works on the last result: 80 percent of 1000 is 800, and a second call gives 640.
  // The maximum only ever comes down here.
  data.HpDefault = Percent(data.HpDefault, percent);
  data.Hp = std::min(data.Hp, data.HpDefault);
  CutDownTo(data.Hp);
}

void PlayerModel::CutDownTo(int ceiling) {
  // The difference is negative, so this counts as a loss and sets off neither the recovery bonus
  // nor the heal event.
  if (currentHp > ceiling) AddHP(ceiling - currentHp);
  // The same HP may be full or low under one maximum, and not under another.
  EventPlayerFullHP();
  EventPlayerLowHP();
  Bus().Dispatch(EventKey::RefreshPlayer);
}

void PlayerModel::AddShield(int percent) {
  // A new shield replaces the old one and starts full.
  currentShield = data.Shield = Percent(data.Hp, percent);
  view->UpdateTextHP(currentHp);
}

void PlayerModel::ShowChangeFrom(int oldHp) {
  // Full HP is tested before low HP, and AnnounceState relies on the flags in that order. In a
  // drop from full to low, the first test turns the aura off and the second turns it on again. In
  // a rise from low to full, the first turns it on, and the second finds the full state announced
  // and leaves it alone.
  EventPlayerFullHP();
  EventPlayerLowHP();
  view->UpdateTextHP(oldHp);
}

void PlayerModel::EventPlayerFullHP() {
  if (!Level().ContainsPowerup(kFullHpDamage)) return;
  AnnounceState(IsFullHP(), onFullHP, onLowHP, EventKey::EventPlayerFullHp);
}

void PlayerModel::EventPlayerLowHP() {
  if (!Level().ContainsPowerup(kLowHpDamage)) return;
  AnnounceState(IsLowHP(), onLowHP, onFullHP, EventKey::EventPlayerLowHp);
}

void PlayerModel::AnnounceState(bool holds, bool& announced, bool& otherAnnounced, int event) {
  // A state that goes on holding is announced once, so repeated heals at full HP don't restart the
  // aura.
  if (holds && announced) return;
  announced = holds;
  if (holds) {
    otherAnnounced = false;
    Bus().Dispatch(EventKey::EventFxCircleBuffOn);
  } else if (!otherAnnounced) {
    // The two states share one aura.
    Bus().Dispatch(EventKey::EventFxCircleBuffOff);
  }
  // Sent when the state ends as well as when it begins. The event carries no value, so a listener
  // has to ask the model which it is.
  Bus().Dispatch(event);
}

}  // namespace vantor

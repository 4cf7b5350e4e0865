#pragma once

#include <algorithm>

#include "foundations/model_view_control.h"

namespace vantor {

/// What the run's powerups have added up to, in percent unless it is a flag. Only the fields with a
/// comment have a say in the rules; the others are tallies.
struct PowerUpDataOnActive {
  int PercentHp = 0;
  int PercentDamage = 0;
  int PercentDamageFire = 0;
  int PercentDamageWind = 0;
  int PercentDamageElectric = 0;
  int PercentDamageIce = 0;
  int PercentDamageFist = 0;  ///< Added to a ball's first hit.
  int PercentDamageLast = 0;  ///< Added to its last.
  int PercentEXPLevel = 0;
  int PercentAddHp = 0;
  int PercentWaveAddHp = 0;
  int PercentDamageClone = 0;
  int PercentCrit = 0;  ///< A hit is critical on a roll of 1 to 100 below this.
  int PercentDamageNormalBall = 0;
  int PercentDamageDrillBall = 0;
  int PercentDamageDrillBallRust = 0;
  int PercentDebuffFrozen = 0;
  int PercentDebuffStatic = 0;  ///< Added to a laser ball's chance of Static.
  int PercentDebuffBurn = 0;
  int PercentDebuffPierce = 0;
  int PercentHeadShoot = 0;  ///< Added to a ball's chance of a headshot.
  int PercentDamageDebuffBurn = 0;
  int DrillballDamage = 0;
  bool Invincible = false;  ///< The hero ignores every hit.
  bool ResetInvincible = false;
  bool ShadowClone = false;

  /// Clears everything but `DrillballDamage`.
  void ResetData() { *this = {.DrillballDamage = DrillballDamage}; }
  /// Rust can be polished off, but no further than clean.
  void AddPercentDrillBallRust(int percent) {
    PercentDamageDrillBallRust = std::max(0, PercentDamageDrillBallRust + percent);
  }
};

/// The rules that powerups turn on for the rest of a run. A switch is named after the class that
/// sets it, which is not always the class of the type with that number.
struct PowerupSwitches {
  bool p3Active = false;     ///< Combo marks are a fifth lower.
  bool UltraBurn = false;    ///< Burn never runs out.
  bool UltraFrozen = false;  ///< A unit left at 15% of its HP dies.
  bool p25Active = false;    ///< Half of the row lasers deal 1.5 times their damage.
  bool P29Active = false;    ///< Every laser also fires the one that crosses it.
  bool p31Active = false;    ///< Half of the column lasers deal 1.5 times their damage.
  bool P37Active = false;    ///< Ranged enemies miss one attack in five.
  bool P38Active = false;    ///< Melee enemies miss one attack in five.
  bool P39Active = false;    ///< The hero dodges one hit in ten.
  bool P41Active = false;    ///< The missile ball fires a second missile.
  bool P45Active = false;    ///< A missile that lands sends one more.
  bool P47Active = false;    ///< Lava burns.
  bool P50Active = false;    ///< Lava freezes one time in ten.
  bool P52Active = false;    ///< A drill's first hit deals four times its damage.
  bool P56Active = false;    ///< The drill ball has its powerup skill.
  bool P58Active = false;    ///< A backstab also strikes the next enemy.
  bool P59Active = false;    ///< A backstab kills a frozen enemy.
  bool p64Active = false;    ///< The headshot chance is 10% instead of 5%.
  bool P77Active = false;    ///< B_13 deals double damage and calls a lightning.
  bool P80Active = false;    ///< The basic ball's base damage is doubled.
  bool P83Active = false;    ///< B_15 gains 40% while the hero is at 40% HP or less.
  bool P84Active = false;    ///< B_15's strongest hit kills one time in five.
  bool P85Active = false;    ///< B_15 and B_16 gain 700% against units.
  bool P87Active = false;    ///< B_16 gains 40%.
  bool P88Active = false;    ///< B_16's weakest hit kills one time in five.
  bool P94Active = false;    ///< An enemy's heal hurts it instead.
  bool P96Active = false;    ///< This turn, bosses deal 20% less.
  bool P97Active = false;    ///< Enemies from outside the zone come a wave later.
  bool P98Active = false;    ///< Boss_2 shoots only every other turn.
  bool P100Active = false;   ///< A critical hit heals 0.1% of the hero's HP.
  bool P101Active = false;   ///< B_19 crits more often against a debuffed enemy.
  bool P102Active = false;   ///< B_19 crits more often against a nearly dead enemy.
  bool P105Active = false;   ///< Enemy heals are halved.
};

/// The run's rules, as its powerups have changed them. There is one, shared by the hub, every
/// powerup and every reader.
class PowerupModel : public BaseModel, public PowerupSwitches {
 public:
  PowerUpDataOnActive data;

  /// Turns every switch off.
  void Pooling() { static_cast<PowerupSwitches&>(*this) = {}; }
  /// The combo at which a powerup with that mark fires.
  int GetCombo(int comboDefault) const;
  /// What a ball's first hit gains.
  int GetPercentDamageFist(int damage) const;
  /// What its last hit gains.
  int GePercentDamageLast(int damage) const;
};

}  // namespace vantor

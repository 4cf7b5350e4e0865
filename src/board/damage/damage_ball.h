#pragma once

#include "data/kinds/ball_type.h"
#include "data/kinds/damage_type.h"
#include "data/kinds/enemy_define.h"
#include "engine/math/geometry.h"

namespace vantor {

/// The side of an enemy that a ball struck. `Top` is the face toward the hero, and `Down` its back.
enum class DamageDir { Left, Right, Top, Down };

/// What every hit carries.
struct DamageBase {
  DamageType Type = DamageType::Physic;
  int Damage = 0;
  /// The amount before the receiver raised it.
  int DamageDefault = 0;
  /// Where its number shows.
  Vec2 Position{0, 0};
  /// It cannot be blocked.
  bool NonIgnore = false;
  /// It kills anything but a boss outright.
  bool Kill = false;
};

/// The hero's damage in one element.
struct DamagePlayer : DamageBase {};

/// A bare amount that an enemy deals.
struct DamageEnemy : DamageBase {
  DamageEnemy(int damage, Vec2 position) : DamageBase{.Damage = damage, .Position = position} {}
};

/// One hit on an enemy. Receivers write into it, so an area hit gives each victim its own copy.
struct DamageBall : DamageBase {
  DamageBall() = default;
  explicit DamageBall(int damage) { Damage = DamageDefault = damage; }
  /// The hit of an effect; `kind` chooses the colour of its number.
  DamageBall(int damage, Vec2 position, bool addCombo, BallType kind = BallType::B_0);
  /// An enemy's attack on the hero.
  DamageBall(EnemyDefine kind, Vec2 position);
  /// A ball's own hit, in the element of its kind.
  DamageBall(int damage, DamageDir dir, Vec2 position, bool kill, bool nonIgnore, BallType type);

  /// Whether it applies any debuff.
  bool Debuff() const {
    return DebuffFrozen || DebuffBurn || DebuffStatic || DebuffWeak || DebuffBleed || DebuffPierce;
  }
  void SetHeadShoot(bool status) { HeadShot = status; }
  /// Readies a kept record for another hit; its flags stay, but for `Kill`.
  void PoolDamage(int damage);

  bool AddCombo = true;
  bool DebuffFrozen = false;
  bool DebuffBurn = false;
  bool DebuffStatic = false;
  bool DebuffWeak = false;
  bool DebuffBleed = false;
  bool DebuffPierce = false;
  bool HeadShot = false;
  bool IsBoss = false;
  /// The extra half of a critical strike.
  bool isCrit = false;
  BallType ballType = BallType::B_0;
  DamageDir Direction = DamageDir::Left;
};

}  // namespace vantor

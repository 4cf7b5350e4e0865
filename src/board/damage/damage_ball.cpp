/*
 * Fills in hit records for effects, enemy attacks and balls, looking up an enemy's damage and a
 * ball's element in the data tables.
 */
#include "board/damage/damage_ball.h"

#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "enemies/tables/data_enemy.h"

namespace vantor {

DamageBall::DamageBall(int damage, Vec2 position, bool addCombo, BallType kind)
    : AddCombo(addCombo), ballType(kind) {
  Damage = damage;
  Position = position;
}

DamageBall::DamageBall(EnemyDefine kind, Vec2 position)
    : DamageBall(DataConstants::EnemyData().GetEnemyInfo(kind).Damage) {
  Position = position;
}

DamageBall::DamageBall(int damage, DamageDir dir, Vec2 position, bool kill, bool nonIgnore,
                       BallType type)
    : DamageBall(damage) {
  Type = DataConstants::BallData().GetDamageType(type);
  Direction = dir;
  Position = position;
  Kill = kill;
  NonIgnore = nonIgnore;
}

void DamageBall::PoolDamage(int damage) {
  // Both amounts start equal again, so whatever a receiver added to the last hit is not carried
  // over.
  Damage = DamageDefault = damage;
  Kill = false;
}

}  // namespace vantor

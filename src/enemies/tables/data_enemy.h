#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/kinds/enemy_define.h"

namespace vantor {

class Document;

/// The numbers and traits of one kind of enemy.
struct EnemyBaseInfor {
  EnemyDefine Type = EnemyDefine::U_1;
  /// Before the zone and the wave have scaled them.
  int HP = 0;
  int Damage = 0;
  int Exp = 0;
  /// Fills a block of two by two cells.
  bool IsBoss = false;
  /// Jumps or teleports to a random place instead of walking.
  bool RunRandom = false;
  /// A boss that leaves a brood, which must be cleared before the battle is won.
  bool SpawnEnemyOnDeath = false;
  /// The picture of what it shoots; empty for a kind that does not.
  std::string Bullet;
  /// The share of its damage that a bullet deals.
  float BulletFactor = 0;

  bool LongRangeAttack() const { return !Bullet.empty(); }
  /// A boss whose death as the last of the battle wins it outright.
  bool KillAllOnDeath() const { return IsBoss && !SpawnEnemyOnDeath; }
};

/// The enemy table.
struct DataEnemy {
  static constexpr std::string_view kFile = "tables/enemies.json";

  explicit DataEnemy(const Document& table);

  /// The first row for a kind that has none.
  const EnemyBaseInfor& GetEnemyInfo(EnemyDefine kind) const;
  /// The run EXP for a kill, before the zone has scaled it.
  int GetExp(EnemyDefine kind) const {
    return kind == EnemyDefine::None ? 0 : GetEnemyInfo(kind).Exp;
  }

  /// One row for each kind, in their order.
  std::vector<EnemyBaseInfor> EnemyData;
};

}  // namespace vantor

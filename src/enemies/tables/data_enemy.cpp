/*
 * Reads the enemy table into one checked row per kind and looks rows up by using the kind as an
 * index. A bad row throws while the table is being built, so lookups need no checks of the values.
 */
#include "enemies/tables/data_enemy.h"

#include "data/data_constants.h"
#include "data/tables/table_reading.h"

namespace vantor {
namespace {

constexpr float kUsualBulletFactor = 0.2f;

EnemyBaseInfor ReadEnemy(const Document& row) {
  const auto kind = ReadEnum<EnemyDefine>(row["type"]);
  // Whether it is a boss follows from the kind and is not read from the table. The four members
  // read with Or may be left out.
  EnemyBaseInfor enemy{.Type = kind,
                       .HP = ReadPositive(row["hp"]),
                       .Damage = ReadPositive(row["damage"]),
                       .Exp = ReadPositive(row["exp"]),
                       .IsBoss = IsBossKind(kind),
                       .RunRandom = row.Or("runRandom", false),
                       .SpawnEnemyOnDeath = row.Or("leavesBrood", false),
                       .Bullet = row.Or("bullet", ""),
                       .BulletFactor = row.Or("bulletFactor", kUsualBulletFactor)};
  row.Require(enemy.BulletFactor > 0, "bulletFactor must be above 0");
  return enemy;
}

}  // namespace

DataEnemy::DataEnemy(const Document& table)
    : EnemyData(ReadRowPerKind(table["enemies"], kEnemyKindCount, ReadEnemy)) {}

const EnemyBaseInfor& DataEnemy::GetEnemyInfo(EnemyDefine kind) const {
  const auto index = static_cast<std::size_t>(kind);
  // A kind outside the table gets row 0, so the table must have at least one row.
  return EnemyData[index < EnemyData.size() ? index : 0];
}

const DataEnemy& DataConstants::EnemyData() { return Load<DataEnemy>(); }

}  // namespace vantor

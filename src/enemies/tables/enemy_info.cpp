/*
 * Reads the display texts of the enemies, one row per kind, and finds them by kind or by name; all
 * four members of a row are required.
 */
#include "enemies/tables/enemy_info.h"

#include "data/data_constants.h"
#include "data/tables/table_reading.h"

namespace vantor {
namespace {

EnemyInfoContainer ReadInfo(const Document& row) {
  return {.Type = ReadEnum<EnemyDefine>(row["type"]),
          .Name = row["name"].Text(),
          .Des = row["text"].Text(),
          .dataAsset = row["figure"].Text()};
}

}  // namespace

EnemyInfo::EnemyInfo(const Document& table)
    : enemyInfos(ReadRowPerKind(table["enemies"], kEnemyKindCount, ReadInfo)) {}

const EnemyInfoContainer* EnemyInfo::GetInfo(EnemyDefine kind) const {
  const auto index = static_cast<std::size_t>(kind);
  // Points into the table's own vector, so it is valid only while that vector is left unchanged.
  return index < enemyInfos.size() ? &enemyInfos[index] : nullptr;
}

const EnemyInfoContainer* EnemyInfo::GetInfo(std::string_view kindName) const {
  // An unknown name becomes None, for which the other overload returns null.
  return GetInfo(EnumFromName<EnemyDefine>(kindName).value_or(EnemyDefine::None));
}

// Qualified because inside DataConstants the plain name means this very function, not the type.
const EnemyInfo& DataConstants::EnemyInfo() { return Load<vantor::EnemyInfo>(); }

}  // namespace vantor

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/kinds/enemy_define.h"

namespace vantor {

class Document;

/// How a kind of enemy is shown and introduced.
struct EnemyInfoContainer {
  EnemyDefine Type = EnemyDefine::U_1;
  std::string Name;
  std::string Des;
  /// The name of its rig, which has an "Idle" clip, and of its still picture.
  std::string dataAsset;
};

/// The names, texts and figures of the enemies.
struct EnemyInfo {
  static constexpr std::string_view kFile = "tables/enemy_info.json";

  explicit EnemyInfo(const Document& table);

  /// Null for `None` and for a name that is no kind's.
  const EnemyInfoContainer* GetInfo(EnemyDefine kind) const;
  const EnemyInfoContainer* GetInfo(std::string_view kindName) const;

  std::vector<EnemyInfoContainer> enemyInfos;
};

}  // namespace vantor

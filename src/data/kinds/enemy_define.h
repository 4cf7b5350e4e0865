#pragma once

#include <array>

#include "data/kinds/enum_names.h"

namespace vantor {

// clang-format off
/// The kinds of enemy and boss. A kind's name is also the name of its object template.
enum class EnemyDefine {
  U_1, U_2, U_3, U_4_1, U_4_2, U_5_1, U_5_2, U_6, U_7, U_8, U_9, U_10, Boss_1, Boss_2, Boss_3,
  Boss_4, Boss_5, Boss_6, Boss_7, Boss_8, Boss_9, Boss_10, U_11, U_12, U_13, Boss_11, Boss_12,
  Boss_13, U_14, U_15, U_16, Boss_14, Boss_15, Boss_16, None
};

inline constexpr std::array<std::string_view, 35> kEnemyDefineNames = {
  "U_1", "U_2", "U_3", "U_4_1", "U_4_2", "U_5_1", "U_5_2", "U_6", "U_7", "U_8", "U_9", "U_10",
  "Boss_1", "Boss_2", "Boss_3", "Boss_4", "Boss_5", "Boss_6", "Boss_7", "Boss_8", "Boss_9",
  "Boss_10", "U_11", "U_12", "U_13", "Boss_11", "Boss_12", "Boss_13", "U_14", "U_15", "U_16",
  "Boss_14", "Boss_15", "Boss_16", "None"};
// clang-format on
constexpr const auto& EnumNames(EnemyDefine) { return kEnemyDefineNames; }

/// The number of real kinds, without the closing markers.
inline constexpr int kEnemyKindCount = static_cast<int>(EnemyDefine::None);

constexpr bool IsBossKind(EnemyDefine kind) { return NameOf(kind).starts_with("Boss"); }

}  // namespace vantor

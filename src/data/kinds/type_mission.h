#pragma once

#include <array>

#include "data/kinds/enum_names.h"

namespace vantor {

// clang-format off
/// The player actions that tasks and missions count.
enum class TypeMission {
  LI, SG, EE, WZ, RL, UAB, UNA, USA, GNB, GRB, GEB, GLB, BGL, BIS, OBS, OBB, OHB, WA, CE, CC, CG,
  CAT, UAH, UHP, GNH, COE, QOE, BE
};

inline constexpr std::array<std::string_view, 28> kTypeMissionNames = {
  "LI", "SG", "EE", "WZ", "RL", "UAB", "UNA", "USA", "GNB", "GRB", "GEB", "GLB", "BGL", "BIS",
  "OBS", "OBB", "OHB", "WA", "CE", "CC", "CG", "CAT", "UAH", "UHP", "GNH", "COE", "QOE", "BE"};
// clang-format on
constexpr const auto& EnumNames(TypeMission) { return kTypeMissionNames; }

}  // namespace vantor

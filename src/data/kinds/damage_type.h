#pragma once

#include <array>

#include "data/kinds/enum_names.h"

namespace vantor {

/// The element of a ball or of a hit.
enum class DamageType { Physic, Fire, Wind, Electric, Ice };

inline constexpr std::array<std::string_view, 5> kDamageTypeNames = {"Physic", "Fire", "Wind",
                                                                     "Electric", "Ice"};
constexpr const auto& EnumNames(DamageType) { return kDamageTypeNames; }

}  // namespace vantor

#pragma once

#include <array>

#include "data/kinds/enum_names.h"

namespace vantor {

/// How rare a powerup is.
enum class PowerupRarity { Normal, Elite };

inline constexpr std::array<std::string_view, 2> kPowerupRarityNames = {"Normal", "Elite"};
constexpr const auto& EnumNames(PowerupRarity) { return kPowerupRarityNames; }

}  // namespace vantor

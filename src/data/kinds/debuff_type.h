/*
 * Pairs the ailments with their names, which NameOf and EnumFromName reach through EnumNames.
 */
#pragma once

#include <array>

#include "data/kinds/enum_names.h"

namespace vantor {

/// The lasting ailments of an enemy.
enum class DebuffType { Frozen, Burn, Static, Pierce, Bleed, Weak, UltraBurn, None };

// Must keep the enumerators' order: Static has the value 2 and takes the name at index 2.
inline constexpr std::array<std::string_view, 8> kDebuffTypeNames = {
    "Frozen", "Burn", "Static", "Pierce", "Bleed", "Weak", "UltraBurn", "None"};
constexpr const auto& EnumNames(DebuffType) { return kDebuffTypeNames; }

}  // namespace vantor

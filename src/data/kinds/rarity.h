#pragma once

#include <array>

#include "data/kinds/enum_names.h"

namespace vantor {

/// How rare a ball or a hero is.
enum class Rarity { Common, Rare, Epic, Legend };

inline constexpr std::array<std::string_view, 4> kRarityNames = {"Common", "Rare", "Epic",
                                                                 "Legend"};
constexpr const auto& EnumNames(Rarity) { return kRarityNames; }

}  // namespace vantor

#pragma once

#include <array>

#include "data/kinds/enum_names.h"

namespace vantor {

/// What can lie on the board to be picked up.
enum class ItemType { Ball, Box, Coin, Hp, Gear, BallPiece, HeroPiece, MagicStone };

inline constexpr std::array<std::string_view, 8> kItemTypeNames = {
    "Ball", "Box", "Coin", "Hp", "Gear", "BallPiece", "HeroPiece", "MagicStone"};
constexpr const auto& EnumNames(ItemType) { return kItemTypeNames; }

}  // namespace vantor

#pragma once

#include <array>

#include "data/kinds/enum_names.h"

namespace vantor {

/// The campaign and the two daily modes.
enum class GameMode { Normal, GoldMiner, Piecetrial };

inline constexpr std::array<std::string_view, 3> kGameModeNames = {"Normal", "GoldMiner",
                                                                   "Piecetrial"};
constexpr const auto& EnumNames(GameMode) { return kGameModeNames; }

}  // namespace vantor

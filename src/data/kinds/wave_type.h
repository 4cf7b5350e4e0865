#pragma once

#include <array>

#include "data/kinds/enum_names.h"

namespace vantor {

/// How crowded and how tough a wave is.
enum class WaveType { Easy, Medium, Hard, VeryHard };

inline constexpr std::array<std::string_view, 4> kWaveTypeNames = {"Easy", "Medium", "Hard",
                                                                   "VeryHard"};
constexpr const auto& EnumNames(WaveType) { return kWaveTypeNames; }

}  // namespace vantor

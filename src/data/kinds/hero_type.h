#pragma once

#include <array>

#include "data/kinds/enum_names.h"

namespace vantor {

/// The playable heroes.
enum class HeroType { H1, H2, H3, H4, None };

inline constexpr std::array<std::string_view, 5> kHeroTypeNames = {"H1", "H2", "H3", "H4", "None"};
constexpr const auto& EnumNames(HeroType) { return kHeroTypeNames; }

/// The number of real kinds, without the closing markers.
inline constexpr int kHeroCount = static_cast<int>(HeroType::None);

}  // namespace vantor

#pragma once

#include <array>

#include "data/kinds/enum_names.h"

namespace vantor {

/// What a cell of the daily store can sell.
enum class DailyStoreType { CommonKey, RareKey, MagicStone, BallPiece, NumberOfTypes };

inline constexpr std::array<std::string_view, 5> kDailyStoreTypeNames = {
    "CommonKey", "RareKey", "MagicStone", "BallPiece", "NumberOfTypes"};
constexpr const auto& EnumNames(DailyStoreType) { return kDailyStoreTypeNames; }

inline constexpr int kDailyStoreTypeCount = static_cast<int>(DailyStoreType::NumberOfTypes);

}  // namespace vantor

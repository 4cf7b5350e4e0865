#pragma once

#include <array>

#include "data/kinds/enum_names.h"

namespace vantor {

// clang-format off
/// The kinds of ball. B_0 is the basic ball; B_6_1 and B_8_1 are what B_6 and B_8 launch.
enum class BallType {
  B_0, B_1, B_2, B_3, B_4, B_5, B_6, B_6_1, B_7, B_8, B_8_1, B_9, B_10, B_11, B_12, B_13, B_14,
  B_15, B_16, B_17, B_18, B_19, B_20, NumberOfTypes, NullBall
};

inline constexpr std::array<std::string_view, 25> kBallTypeNames = {
  "B_0", "B_1", "B_2", "B_3", "B_4", "B_5", "B_6", "B_6_1", "B_7", "B_8", "B_8_1", "B_9", "B_10",
  "B_11", "B_12", "B_13", "B_14", "B_15", "B_16", "B_17", "B_18", "B_19", "B_20", "NumberOfTypes",
  "NullBall"};
// clang-format on
constexpr const auto& EnumNames(BallType) { return kBallTypeNames; }

/// The number of real kinds, without the closing markers.
inline constexpr int kBallTypeCount = static_cast<int>(BallType::NumberOfTypes);

}  // namespace vantor

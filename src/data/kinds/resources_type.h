#pragma once

#include <array>

#include "data/kinds/enum_names.h"

namespace vantor {

// clang-format off
/// Everything that a reward can pay.
enum class ResourcesType {
  Coin, Gem, Crystal, MagicStone, BallPiece, HeroPiece, CommonKey, RareKey, EpicKey, Energy,
  EpicBall, Exp
};

inline constexpr std::array<std::string_view, 12> kResourcesTypeNames = {
  "Coin", "Gem", "Crystal", "MagicStone", "BallPiece", "HeroPiece", "CommonKey", "RareKey",
  "EpicKey", "Energy", "EpicBall", "Exp"};
// clang-format on
constexpr const auto& EnumNames(ResourcesType) { return kResourcesTypeNames; }

}  // namespace vantor

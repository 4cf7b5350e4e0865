#pragma once

#include <optional>
#include <vector>

#include "data/kinds/ball_type.h"

namespace vantor {

/// The ball boxes, in the order of the catalogue.
enum class MonType { CommonBallBox, RareBallBox, EpicBallBox };

/// The name of a box's rig.
const char* RigOf(MonType box);

/// One card of an opened box: a new ball, or pieces of one.
struct RewardMonoItem {
  vantor::BallType BallType = vantor::BallType::B_1;
  int Amount = 0;
  bool IsBall = false;
};

inline constexpr std::size_t kMostBoxCards = 4;

/// Draws what a box holds and credits it: one new ball, or pieces of up to four kinds.
std::vector<RewardMonoItem> OpenBox(MonType box, std::optional<BallType> certainBall = {});

}  // namespace vantor

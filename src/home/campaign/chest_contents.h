#pragma once

#include <vector>

#include "data/kinds/resources_type.h"

namespace vantor {

struct InfoReward {
  ResourcesType RewardType;
  int Quantity;
};

/// A chest holds at most so many kinds of thing.
inline constexpr std::size_t kMostChestLines = 4;

/// What that milestone chest pays: gems, magic stones, coins and rare keys, as far as it has any.
std::vector<InfoReward> ChestContents(int chest);

}  // namespace vantor

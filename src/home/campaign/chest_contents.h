#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/kinds/resources_type.h"
#include "engine/scene/component.h"

namespace vantor {

namespace kit {
class RewardCell;
}

struct InfoReward {
  ResourcesType RewardType;
  int Quantity;
};

/// What that milestone chest pays: gems, magic stones, coins and rare keys, as far as it has any.
std::vector<InfoReward> ChestContents(int chest);

/// A row of tiles that shows those contents.
class ChestLines final : public Component {
 public:
  static ChestLines& Build(Node& row, float tileSide);

  /// Each amount is written after the prefix.
  void Show(int chest, std::string_view prefix);

 private:
  std::array<Ref<kit::RewardCell>, 4> cells;
};

}  // namespace vantor

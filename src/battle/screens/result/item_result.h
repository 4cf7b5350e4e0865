#pragma once

#include "foundations/kit/kit.h"

namespace vantor {

struct ItemCollected;

/// One line of the run's loot, as a cell of the result screen.
class ItemResult final : public Component {
 public:
  static ItemResult& Build(kit::Parent parent, const ItemCollected& line, float side);

  /// Pays half of a coin prize again, and shows the total.
  void X2Coin(int bonus);

 private:
  Ref<kit::RewardCell> cell;
};

}  // namespace vantor

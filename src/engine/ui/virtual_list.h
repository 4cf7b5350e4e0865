#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace vantor {

class ScrollView;

/// A list of equally high rows in a scroll view, of which only those in sight exist. A row that
/// scrolls out is used again for the one that scrolls in.
class VirtualList final : public Component {
 public:
  /// Makes a row, new or used, show the entry of that index.
  using Filler = std::function<void(Node& row, int index)>;

  VirtualList(ScrollView& view, float rowHeight, Template row);

  void SetFiller(Filler value) { filler = std::move(value); }
  /// Starts over at the top with that many entries.
  void Reload(int entryCount);
  int Count() const { return count; }

  void Arrange() override { ShowRowsInSight(); }

 private:
  static constexpr int kSpare = -1;

  struct Slot {
    Ref<Node> node;
    int index = kSpare;
  };

  void ShowRowsInSight();
  void Show(int index);
  void Retire(Slot& slot);

  Ref<ScrollView> view;
  float rowHeight;
  Template row;
  Filler filler;
  int count = 0;
  std::vector<Slot> slots;
};

}  // namespace vantor

#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace vantor {

class PackContent;
class SnapScroller;
class UIButton;

/// The strip of limited packs at the top of the shop, swiped a pack at a time. With none on offer
/// it hides, and gives its room to the rest of the page.
class LimitedPackHub final : public Behaviour {
 public:
  /// Fills a section of the shop page.
  static LimitedPackHub& Build(Node& section);

  /// Shows the packs on offer, from the first.
  void Rewind();
  /// Starts or stops the chests' shine and sparkles.
  void SetAnimated(bool on);

 private:
  void UpdateLimitedPack();
  void OnPackTaken();
  void UpdateArrows();

  std::vector<Ref<PackContent>> contents;
  Ref<SnapScroller> scroller;
  Ref<UIButton> previous;
  Ref<UIButton> next;
};

}  // namespace vantor

#pragma once

#include "engine/scene/component.h"

namespace vantor {

class SnapScroller;

/// A dot for each page of a strip, the current page's the largest. The pages may come and go.
class SlidePack final : public Component {
 public:
  /// Its node is the row that it fills with dots.
  explicit SlidePack(SnapScroller& scrollSnap);

  void LateUpdate() override;

 private:
  void OnChanger();

  Ref<SnapScroller> scrollSnap;
  int pageCount = 0;
  int page = 0;
};

}  // namespace vantor

#pragma once

#include <vector>

#include "foundations/screens/ui_base_view.h"

namespace vantor {

namespace kit {
class TabButton;
}
class SnapScroller;
class ToolPage;
class UiHub;

/// The developer panel: six swiped pages of cheats, editors and read-outs. A battle is paused while
/// it is open.
class ToolHack final : public UiPopup {
 public:
  /// Makes the empty panel, and the floating button that opens it.
  static void Build(UiHub& hub);

  void Setup() override;
  void Push() override;
  void Pop() override;

 private:
  struct Page {
    Ref<kit::TabButton> tab;
    Ref<ToolPage> content;
  };

  void BuildPages();
  void ChangerPage(int shown);

  Ref<Node> body;
  Ref<SnapScroller> horizontalScroll;
  std::vector<Page> pages;
  Tween pendingResume;
};

}  // namespace vantor

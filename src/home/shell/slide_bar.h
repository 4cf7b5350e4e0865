#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/tween/tween.h"
#include "home/shell/home_canvas.h"

namespace vantor {

class Image;
class Label;
class UIButton;

/// The home's tab bar. A highlight slides to the chosen tab, whose icon then rises over its
/// caption.
class SlideBar final : public Component {
 public:
  static SlideBar& Build(Node& screen);

  /// With the page of the tab.
  Signal<int> tapped;

  UIButton& Tab(int page) const { return *tabs.at(page).btnTab; }
  Node& Dot(int page) const { return *tabs.at(page).dot; }

  void OnChanger(int page, int oldPage);
  /// Shows or hides the padlocks.
  void LoadState();
  /// Hides every caption, until the next change of page.
  void ResetBot();
  /// Shows or hides the tabs' icons with their padlocks and red dots. Hiding also hides the
  /// captions; the next change of page brings the chosen one back.
  void SetCanvasState(bool status);

 private:
  struct ButtonTab {
    Ref<UIButton> btnTab;
    Ref<Image> frame;
    Ref<Node> icon;
    Ref<Node> imgIconLock;
    Ref<Node> dot;
    Ref<Label> txtDes;
  };

  ButtonTab BuildTab(int page);
  void OnChangerEnd(int page);

  std::array<ButtonTab, kHomePageCount> tabs;
  Ref<Node> highlight;
  Tween animation;
};

}  // namespace vantor

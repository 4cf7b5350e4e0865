#pragma once

#include "foundations/kit/controls.h"
#include "foundations/screens/ui_base_view.h"
#include "foundations/screens/ui_transition.h"

namespace vantor::kit {

struct PopupStyle {
  /// On a ribbon across the panel's top edge; an empty one has no ribbon.
  std::string_view title{};
  /// Of the panel, which is in the middle of the screen.
  Vec2 size{920, 1100};
  int order = 10;
  /// `kSlate`, `kCream`, or "" for content that floats on the dim.
  const char* panel = kSlate;
  Hue ribbon = Hue::Red;
  /// The red cross, which pops the stack.
  bool close = true;
  bool lockBack = false;
  /// None gives it no transition, and so none of the four transition hooks.
  TranstionType transition = TranstionType::ScaleIn;
};

struct ScreenStyle {
  int order = 0;
  /// Stretched over the screen, and stops touches. With none, they reach what lies behind.
  Picture backdrop{};
  bool lockBack = false;
  /// With one, the screen also gets a dim.
  TranstionType transition = TranstionType::None;
};

/// The parts of a new screen. Widgets go into `body`.
struct ScaffoldParts {
  /// A popup's panel, whose top 110 units lie under the ribbon; all of a plain screen.
  Node& body;
  /// As large as the screen, and moved and faded by the transition: for what lies outside the
  /// panel.
  Node& content;
  Ref<Image> dim{};
  Ref<Label> title{};
  Ref<UIButton> close{};
};

template <class T>
struct Scaffold : ScaffoldParts {
  T& screen;
};

/// The same as the two below, for a node that already has its canvas and its screen.
ScaffoldParts DressPopup(UiBaseView& screen, const PopupStyle& style);
ScaffoldParts DressScreen(UiBaseView& screen, const ScreenStyle& style);

/// A hidden popup with the behaviour `T`: canvas, dim, panel, title, close button and transition.
template <std::derived_from<UiBaseView> T>
Scaffold<T> Popup(Parent parent, std::string name, const PopupStyle& style = {}) {
  T& screen = Sheet(parent, std::move(name), 0).Add<T>();
  return {DressPopup(screen, style), screen};
}

/// A hidden full screen with the behaviour `T`.
template <std::derived_from<UiBaseView> T>
Scaffold<T> Screen(Parent parent, std::string name, const ScreenStyle& style = {}) {
  T& screen = Sheet(parent, std::move(name), 0).Add<T>();
  return {DressScreen(screen, style), screen};
}

}  // namespace vantor::kit

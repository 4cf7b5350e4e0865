#pragma once

#include <concepts>

#include "foundations/screens/ui_base_view.h"

namespace vantor {

/// A reference to a screen whose class may be only declared: it can be opened without its header.
template <class T>
class ScreenRef : public Ref<T> {
 public:
  ScreenRef& operator=(T& screen) {
    Ref<T>::operator=(screen);
    if constexpr (std::derived_from<T, UiBaseView>) view = static_cast<UiBaseView&>(screen);
    return *this;
  }

  /// The same screen, as the stack knows it.
  const Ref<UiBaseView>& View() const { return view; }
  /// Opens the screen, if the scene has it.
  void Open() const {
    if (view) view->Active();
  }

 private:
  Ref<UiBaseView> view;
};

}  // namespace vantor

#pragma once

#include "foundations/screens/ui_base_view.h"

namespace vantor {

class FadeGroup;

/// A battle screen that fades in and out as a whole, and hands the battle back once it has gone.
/// When the whole stack is cleared there is no battle to hand back, and it simply vanishes.
class FadingScreen : public UiPopup {
 public:
  void Push() final;
  void Pop() final;
  void OnCreate() override;

 protected:
  explicit FadingScreen(float fadeSeconds = 0.15f) : fadeSeconds(fadeSeconds) {}

 private:
  /// It has faded in; `Refresh` has run before the fade.
  virtual void Opened() {}
  /// It is hidden, for whatever reason: the place to stop what still moves.
  virtual void Hidden() {}
  /// It has faded out, and the battle goes on. The close callback follows.
  virtual void Closed() {}

  float fadeSeconds;
  Ref<FadeGroup> cg;
  Tween fade;
};

}  // namespace vantor

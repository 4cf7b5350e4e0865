#pragma once

#include "foundations/kit/kit.h"

namespace vantor {

/// A level bar with the ball that it earns on its left end.
kit::ProgressBar& LevelBar(kit::Parent parent);

/// The first battle's lesson on the level bar: it dims everything but a copy of the bar.
class ExpLesson final : public Component {
 public:
  static ExpLesson& Build(Node& parent);

  UIButton& CloseButton() const { return *btnCloseTutorial; }
  kit::ProgressBar& Bar() const { return *bar; }
  /// It can be closed once its text has been typed out.
  void Show(bool status);

 private:
  Ref<kit::ProgressBar> bar;
  Ref<UIButton> btnCloseTutorial;
  Ref<Label> txtDes;
  Ref<Label> txtTabToContinue;
};

}  // namespace vantor

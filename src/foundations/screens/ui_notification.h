#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace vantor {

class FadeGroup;
class Label;

/// The toast: one line that rises and fades above every screen, and takes no touches.
class UiNotification : public Component {
 public:
  static UiNotification& Build(Node& parent);

  /// A toast that is still rising starts again with the new text.
  void PushNoti(std::string_view text);
  /// Hides it at once.
  void Poolling();

 private:
  Ref<Label> txtNoti;
  Ref<FadeGroup> cg;
};

}  // namespace vantor

#pragma once

#include "engine/text/label.h"
#include "engine/tween/tween.h"

namespace vantor {

struct TypewriterText {
  /// Reveals the label's present text letter by letter.
  static Tween DoText(Label& label, float seconds) {
    label.SetVisibleCharacters(0);
    const auto reveal = [&label](float count) {
      const int shown = static_cast<int>(count);
      // At the end the limit is lifted, or it would cut a longer text that the label gets later.
      label.SetVisibleCharacters(shown < label.CharacterCount() ? shown : Label::kAllCharacters);
    };
    return Tween::Value(label, 0, static_cast<float>(label.CharacterCount()), seconds, reveal)
        .Ease(Ease::Linear);
  }
};

}  // namespace vantor

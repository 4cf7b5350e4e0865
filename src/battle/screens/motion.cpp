/*
 * Small helpers that screens share for typing text, bumping counters and showing groups.
 */
#include "battle/screens/motion.h"

#include "engine/render/canvas.h"
#include "engine/scene/node.h"
#include "foundations/widgets/typewriter_text.h"

namespace vantor {

Tween TypeIn(Label& label, float seconds) { return TypewriterText::DoText(label, seconds); }

void Blank(Label& label) {
  // A typing tween that still ran would bring the letters back.
  Tween::KillOf(label);
  label.SetVisibleCharacters(0);
}

Tween Bump(Node& counter) {
  // Without the kill and the reset, a bump cut short at 1.3 would leave the next one starting from
  // that size.
  Tween::KillOf(counter);
  counter.SetScale(1);
  return Tween::Sequence(counter)
      .Append(Tween::Scale(counter, 1.5f, 0.1f).Ease(Ease::Linear))
      .Append(Tween::Scale(counter, 1.f, 0.1f).Ease(Ease::Linear));
}

void Present(FadeGroup& group, bool shown) {
  group.SetAlpha(shown ? 1 : 0);
  group.SetInteractable(shown);
  group.SetBlocksTouches(shown);
}

}  // namespace vantor

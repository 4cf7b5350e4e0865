#pragma once

#include "engine/tween/tween.h"

namespace vantor {

class FadeGroup;
class Label;

/// Blanks a label now, and types its text out when the tween runs; made for sequences.
Tween TypeIn(Label& label, float seconds);
/// Hides a label's letters until it is next typed in.
void Blank(Label& label);
/// Swells a counter by half and lets it back, in a fifth of a second.
Tween Bump(Node& counter);
/// Makes a group seen and touchable, or neither.
void Present(FadeGroup& group, bool shown);

}  // namespace vantor

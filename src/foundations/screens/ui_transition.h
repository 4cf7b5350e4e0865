#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace vantor {

class Drawable;
class FadeGroup;

enum class TranstionType { None, TopIn, ScaleIn, ScaleOut, LeftIn };

/// Animates the screen on its own node in and out, and calls that screen's four transition hooks.
/// It keeps its own time, so that no kill or pause of all tweens can strand a screen half open.
class UiTransition : public Component {
 public:
  /// The panel moves and scales, its group fades, and the mask dims what lies behind.
  UiTransition(TranstionType type, Node& rect, FadeGroup& cGroup, Drawable* mask);

  /// With None, as with `IgnoreTransition`, there is no animation and no hook.
  TranstionType type;
  /// Draws `type` afresh at every `In`.
  bool Random = false;
  bool IgnoreTransition = false;

  /// Each first completes the animation that is still running.
  void In();
  void Out();
  /// Jumps to the end of the running animation, with its end hook.
  void Complete();
  bool IsClosing() const { return phase == Phase::Out; }

  void Animate() override;

  /// What an animation can change.
  enum class Channel { X, Y, Scale, Alpha, Dim };
  /// One change of an animation; it starts from whatever value it finds.
  struct Step {
    Channel channel;
    float to;
    float seconds;
    Ease ease = Ease::Linear;
    float startsAt = 0;
  };

 private:
  enum class Phase { Resting, In, Out };
  struct RunningStep {
    Step step;
    float from;
  };

  bool IsSkipped() const { return IgnoreTransition || type == TranstionType::None; }
  void Begin(Phase next, const std::vector<Step>& steps);
  float Read(Channel channel) const;
  void Write(Channel channel, float value);

  Ref<Node> rect;
  Ref<FadeGroup> cGroup;
  Ref<Drawable> mask;
  Phase phase = Phase::Resting;
  std::vector<RunningStep> running;
  float elapsed = 0;
  float length = 0;
};

}  // namespace vantor

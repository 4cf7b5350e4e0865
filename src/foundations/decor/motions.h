#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/scene/behaviour.h"

namespace vantor {

class Image;

/// The bounds of a random interval or distance of a decoration.
struct FloatRange {
  float min = 0;
  float max = 0;

  float RandomInRange() const { return Random::Looks().Range(min, max); }
};

/// Carries a picture from one mark to another, again and again, while it is enabled.
class RocketMove : public Component {
 public:
  RocketMove(Node& rect, Node& rectStart, Node& rectEnd, float seconds)
      : rect(rect), rectStart(rectStart), rectEnd(rectEnd), duration(seconds) {}

  void OnEnable() override { Move(); }
  void OnDisable() override { flight.Kill(); }

 private:
  void Move();

  Ref<Node> rect;
  Ref<Node> rectStart;
  Ref<Node> rectEnd;
  float duration;
  Tween flight;
};

/// Lets a column of arrows beside a button sink and fade, one after another, while it is enabled.
class EffectsButton : public Component {
 public:
  explicit EffectsButton(const std::vector<Ref<Image>>& arrows, float seconds = 2);

  /// Hold and resume the sinking; the fading goes on.
  void Pause() const;
  void Play() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Arrow {
    Ref<Image> image;
    Vec2 restingPosition;
    float restingAlpha;
    Tween sink{};
    Tween fade{};
  };

  std::vector<Arrow> next;
  float duration;
};

}  // namespace vantor

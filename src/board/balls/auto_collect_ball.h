#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vantor {

class Ball;
class Enemy;

/// The loop breaker. A ball that keeps hitting the same few enemies earns spare balls and is in the
/// end recalled; so is one that has long hit nobody, or has flown for a minute.
class AutoCollectBall final : public Component {
 public:
  explicit AutoCollectBall(Ball& ball);

  /// The ball has hit an enemy, at the end of a segment of that length.
  void OnHit(Enemy* enemy, float seconds);
  /// The ball has flown a segment, whatever it met.
  void OnSegment(float seconds);

  void OnEnable() override;

 private:
  void CheckConditionTriger(float seconds);
  /// Releases a spare ball each time that `gathered` reaches the interval.
  void Gather(float& gathered, float seconds, float interval);
  void Recall();

  Ref<Ball> ball;
  /// The last different ones that it hit.
  std::vector<Ref<Enemy>> enemies;
  /// Grows by twice the flight time for as long as it hits only those.
  float timer = 0;
  float timerTrigger5 = 0;
  float timerTrigger2 = 0;
  float secondsWithoutHit = 0;
  float secondsInFlight = 0;
  bool recycle = false;
  /// A spare earns none of its own, or a trapped ball would breed faster than it is recalled.
  bool isSpare = false;
};

}  // namespace vantor

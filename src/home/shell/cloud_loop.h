#pragma once

#include "engine/scene/component.h"

namespace vantor {

/// A bank of clouds that drifts to the left a step at a time, and rejoins the end of the queue once
/// it has crossed the screen. It uses no tween, as every battle kills those.
class CloudLoop final : public Component {
 public:
  /// Four banks, one behind the other.
  static void BuildSky(Node& screen);

  /// `id` is the number of steps that it has to go before its last.
  explicit CloudLoop(int id) : id(id) {}

  void Update() override;

 private:
  int id;
  float stepProgress = 0;
};

}  // namespace vantor

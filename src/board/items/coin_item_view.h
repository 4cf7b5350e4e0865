#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

/// A coin for decoration: it pops up, and bobs for ever.
class CoinItemView final : public Behaviour {
 public:
  void Start() override {
    Node& node = GetNode();
    node.SetScale(0);
    Tween::Scale(node, 1.f, 0.5f).Ease(Ease::OutBack).OnComplete([&node] {
      Tween::LocalMoveY(node, 0.2f, 0.75f)
          .Relative()
          .Ease(Ease::Linear)
          .Loops(Tween::kForever, Loop::BackAndForth);
    });
  }
};

}  // namespace vantor

#pragma once

#include <array>
#include "data/records/ball_data.h"
#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace vantor {

class BallTile;

/// The ball pick's reel: the equipped balls pass under a pointer from left to right, slower with
/// each turn, and stop where they started.
class BallGroup final : public Component {
 public:
  static BallGroup& Build(Node& parent);

  Signal<> stopped;

  /// At rest, in the order of the set.
  void Show(BallSet set);
  /// Shuffles the set so that `target`, if it is in it, starts and ends under the pointer.
  void Spin(BallSet set, BallType target);
  void Stop();
  /// The tile that rests under the pointer.
  Node& Centre() const;

 private:
  static constexpr int kIcons = std::tuple_size_v<BallSet>;
  static constexpr int kCentre = kIcons / 2;

  /// `steps` is how many places the reel has moved on.
  void Place(float steps);
  void Tick();

  std::array<Ref<BallTile>, kIcons> listBall;
  Ref<Node> tfDirection;
};

}  // namespace vantor

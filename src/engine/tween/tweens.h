#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/tween.h"

namespace vantor {

/// The engine's running tweens, played in the order in which they were made, so that of two that
/// drive one value the later wins.
class Tweens {
 public:
  /// Starts a track on the target's present life.
  Tween Start(Object& target, std::shared_ptr<Track> track);
  /// Plays each one frame on. Those made meanwhile wait for the next frame.
  void Advance();

  void ForAll(const std::function<void(Track&)>& visit);
  /// Those of one target, its delayed calls aside.
  void ForTarget(const Object& target, const std::function<void(Track&)>& visit);

 private:
  void Sweep();

  std::vector<std::shared_ptr<Track>> tracks;
  std::unordered_multimap<const Lifeline*, Track*> byTarget;
};

}  // namespace vantor

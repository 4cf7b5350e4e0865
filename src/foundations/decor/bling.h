#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace vantor {

class Image;

/// A sparkle that pops up again and again near its place.
class Bling : public Component {
 public:
  explicit Bling(Image& image);

  void StartAnim();
  void KIllAnim() { sequence.Kill(); }

  void OnDisable() override { KIllAnim(); }

 private:
  void Twinkle();
  void Reappear();

  Ref<Image> imgBling;
  Vec2 posDefault;
  float waitSeconds = 0;
  float shrinkSeconds = 0;
  Tween sequence;
};

/// Starts and stops the sparkles that are its node's children.
class BlingHub : public Component {
 public:
  /// Scatters so many sparkles over a node's rectangle, unseen until they are played.
  static BlingHub& Build(Node& over, int count = 4);

  void GetBlings();
  void PlayAnim();
  void KillAnim();

 private:
  std::vector<Ref<Bling>> blings;
};

}  // namespace vantor

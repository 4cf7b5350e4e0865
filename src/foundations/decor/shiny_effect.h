#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace vantor {

class Image;

/// Sends a band of light across an image, again and again.
class AutoStartShinyEffect : public Behaviour {
 public:
  /// Puts one on the image's node. It waits for `PlayEffect`.
  static AutoStartShinyEffect& AddTo(Image& image);

  /// Of one sweep, in seconds.
  float duration = 1;
  /// From one sweep to the next, in real seconds.
  float deltaCall = 3;
  bool autoStart = true;

  /// Starts the timer afresh; the first sweep comes after `deltaCall`.
  void PlayEffect();
  /// One sweep, now.
  void Play();
  /// Stops the timer; a sweep under way finishes.
  void KillEffect() { curTween.Kill(); }

  void Update() override;

 private:
  Ref<Image> shinyEffect;
  Tween curTween;
  bool sweeping = false;
};

/// Starts and stops the shine sweeps on and under its node.
class ShinyEffectHub : public Component {
 public:
  /// Stops them and collects them afresh.
  void AddEffect();
  /// These two pass over sweeps whose own node is switched off.
  void PlayEffect() { ForEachActive(&AutoStartShinyEffect::PlayEffect); }
  void KillEffect() { ForEachActive(&AutoStartShinyEffect::KillEffect); }

  void OnCreate() override { AddEffect(); }

 private:
  void ForEachActive(void (AutoStartShinyEffect::*operation)());

  std::vector<Ref<AutoStartShinyEffect>> ShinyEffects;
};

}  // namespace vantor

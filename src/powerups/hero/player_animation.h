#pragma once

#include "engine/scene/behaviour.h"
#include "powerups/hero/player_control.h"

namespace vantor {

class Rig;

/// Plays the hero's clip for each state. The clips are part of the rules: the attack's key event is
/// the only road to a shot, and the ends of the win and the death the only roads to the result.
class PlayerAnimation final : public Behaviour {
 public:
  explicit PlayerAnimation(Rig& figure);

  /// Becomes that hero, at rest, facing right and running.
  void SetHero(std::string_view rig);
  void Play(PlayerState state);
  float GetDurationAnimation(PlayerState state) const;
  /// Freezes the clip where it is, or lets it go on from there.
  void SetPaused(bool paused);

  void Hide();
  void FadeIn(float seconds);
  void FlashHurt();
  /// Faces left at -1 and right at 1.
  void Face(float side);

  /// The attack has reached the moment of the throw.
  Signal<> EventAttack;
  Signal<PlayerState> completed;

 private:
  void OnCompleted(const std::string& clip);

  Ref<Rig> control;
  Tween flash;
};

}  // namespace vantor

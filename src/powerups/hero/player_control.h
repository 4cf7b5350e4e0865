#pragma once

#include <functional>

#include "foundations/model_view_control.h"
#include "powerups/hero/player_model.h"

namespace vantor {

class ReactionController;

enum class PlayerState { None, Appear, Attack, Idle, GetPowerup, Hurt, Death, Win, Reviva };

/// What the hero is doing. Each setter asks for a state, which is entered late in the frame; the
/// last request of a frame wins. No request leads out of a death or a victory.
class PlayerControl final : public BaseControl<PlayerModel> {
 public:
  /// Fills the machine for a new battle; `onEnter` hears each state once, as it is entered.
  void CreateReaction(ReactionController& machine, std::function<void(PlayerState)> onEnter);

  PlayerState State() const { return state; }

  /// Goes idle after that state's clip, unless something else has been asked for meanwhile.
  void RestAfter(PlayerState finished);

  void SetAppear() { Request(PlayerState::Appear); }
  /// Refused while the hero is still appearing.
  void SetAttack();
  void SetIdle() { Request(PlayerState::Idle); }
  void SetHurt() { Gesture(PlayerState::Hurt); }
  void SetGetPowerup() { Gesture(PlayerState::GetPowerup); }
  /// The end of the clip loses the battle, or offers the revive.
  void SetDeath() { Request(PlayerState::Death); }
  /// The end of the clip wins the battle.
  void SetWin() { Request(PlayerState::Win); }
  /// The one way back from a death.
  void SetReviva();

 private:
  void Request(PlayerState next);
  /// A request that is only for show, and so gives way to any that the battle waits on.
  void Gesture(PlayerState next);
  bool CheckState(PlayerState next);

  Ref<ReactionController> reactionCtrl;
  PlayerState state = PlayerState::None;
  PlayerState requested = PlayerState::None;
};

}  // namespace vantor

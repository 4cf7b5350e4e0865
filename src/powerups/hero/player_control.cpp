/*
 * Decides which state the hero may enter. A setter records its wish in `requested` and triggers
 * the machine, whose reaction later moves it into `state` and calls onEnter. The guards read
 * `requested`, because `state` lags behind until the machine has run.
 */
#include "powerups/hero/player_control.h"

#include "foundations/reactions/reaction_controller.h"

namespace vantor {

using enum PlayerState;

void PlayerControl::CreateReaction(ReactionController& machine,
                                   std::function<void(PlayerState)> onEnter) {
  reactionCtrl = machine;
  // Without this, a death or victory from the last battle would refuse every request in the new
  // one.
  state = requested = None;
  machine.Poolling();
  for (const PlayerState each : {Appear, Attack, Idle, Hurt, GetPowerup, Death, Win, Reviva}) {
    const bool brief = each == Hurt;
    machine.AddParameter(each, brief ? ParameterType::Trigger : ParameterType::Boolean);
    machine.AddReaction({{each, brief ? CompareType::Trigger : CompareType::BooleanTrue}},
                        [this, each, onEnter] {
                          if (CheckState(each)) onEnter(each);
                        });
  }
}

void PlayerControl::RestAfter(PlayerState finished) {
  // If an attack was requested during the hurt clip, the end of that clip must not replace it with
  // idle.
  if (requested == finished) SetIdle();
}

void PlayerControl::SetAttack() {
  if (requested != Appear) Request(Attack);
}

void PlayerControl::SetReviva() {
  // Request refuses everything after Death, so the old wish is wiped first.
  state = requested = None;
  Request(Reviva);
}

void PlayerControl::Gesture(PlayerState next) {
  // A hit during an attack must not cut the clip short, since its key event makes the throw.
  if (requested != Appear && requested != Attack && requested != Reviva) Request(next);
}

void PlayerControl::Request(PlayerState next) {
  // A replaced clip never completes, and only the end of these two ends the battle.
  if (!reactionCtrl || requested == Death || requested == Win) return;
  requested = next;
  reactionCtrl->SetTrigger(next);
}

bool PlayerControl::CheckState(PlayerState next) {
  // A state asked for again while it is current is not announced a second time.
  if (next == state) return false;
  state = next;
  return true;
}

}  // namespace vantor

/*
 * Turns hero states into rig clips, and the rig's signals back into states. Play looks up a
 * state's clip in one table, and OnCompleted searches the same table the other way to report which
 * state has ended. The throw is reported apart, from a key event inside a clip.
 */
#include "powerups/hero/player_animation.h"

#include <algorithm>

#include "engine/rig/rig.h"
#include "powerups/effects/decorations.h"

namespace vantor {
namespace {

constexpr float kFlashSeconds = 0.1f;
constexpr std::string_view kThrowEvent = "attack";

struct StateClip {
  PlayerState state;
  std::string_view clip;
};

// Each clip name may stand here only once, or OnCompleted would report the first state that has
// it. None and Reviva have no row.
constexpr StateClip kClips[] = {
    {PlayerState::Appear, "appear"}, {PlayerState::Attack, "attack"},
    {PlayerState::Idle, "idle1"},    {PlayerState::GetPowerup, "getPowerup"},
    {PlayerState::Hurt, "hurt"},     {PlayerState::Death, "die"},
    {PlayerState::Win, "win"},
};

/// Empty for a state that has none.
std::string_view ClipOf(PlayerState state) {
  const auto* row = std::ranges::find(kClips, state, &StateClip::state);
  return row == std::end(kClips) ? std::string_view() : row->clip;
}

}  // namespace

PlayerAnimation::PlayerAnimation(Rig& figure) : control(figure) {
  figure.completed.Connect(*this, &PlayerAnimation::OnCompleted);
  figure.keyEvent.Connect(*this, [this](const std::string&, const std::string& event) {
    if (event == kThrowEvent) EventAttack.Emit();
  });
}

void PlayerAnimation::SetHero(std::string_view rig) {
  control->SetRig(rig);
  control->SetFlash(0);
  Face(1);
  // Leaving a battle from the pause screen sends no resume.
  SetPaused(false);
}

void PlayerAnimation::Play(PlayerState state) {
  // Only idle loops. The other clips play to an end, which is what lets `completed` report them.
  control->Play(ClipOf(state), state == PlayerState::Idle);
}

float PlayerAnimation::GetDurationAnimation(PlayerState state) const {
  return control->ClipLength(ClipOf(state));
}

void PlayerAnimation::SetPaused(bool paused) { control->SetTimeScale(paused ? 0 : 1); }

void PlayerAnimation::Hide() {
  // A fade still running would bring the figure back after it was hidden.
  Tween::KillOf(*control);
  control->SetAlpha(0);
}

void PlayerAnimation::FadeIn(float seconds) { Tween::Fade(*control, 1, seconds); }

void PlayerAnimation::FlashHurt() { FlashWhite(*control, flash, kFlashSeconds); }

// A scale of -1 across mirrors the figure; the height stays at 1.
void PlayerAnimation::Face(float side) { control->GetNode().SetScale({side, 1}); }

void PlayerAnimation::OnCompleted(const std::string& clip) {
  const auto* row = std::ranges::find(kClips, clip, &StateClip::clip);
  // The end of a clip outside the table is dropped without a signal.
  if (row != std::end(kClips)) completed.Emit(row->state);
}

}  // namespace vantor

/*
 * Sweeps a shine across an image at intervals: a looping timer calls `Play`, which only raises a
 * flag, and `Update` then advances the shine frame by frame. The hub collects such effects and
 * forwards starts and stops to them.
 */
#include "foundations/decor/shiny_effect.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace vantor {

AutoStartShinyEffect& AutoStartShinyEffect::AddTo(Image& image) {
  auto& effect = image.GetNode().Add<AutoStartShinyEffect>();
  effect.shinyEffect = image;
  return effect;
}

void AutoStartShinyEffect::PlayEffect() {
  if (!autoStart) return;
  if (curTween.IsActive()) {
    curTween.Kill();
    // A sweep under way is not cancelled but runs again from the edge.
    shinyEffect->SetShine(0);
  }
  curTween = After(deltaCall, [this] { Play(); }).Loops(Tween::kForever);
}

void AutoStartShinyEffect::Play() {
  shinyEffect->SetShine(0);
  sweeping = true;
}

// Not a tween, which a kill of all tweens would leave as a stripe across the picture.
void AutoStartShinyEffect::Update() {
  if (!sweeping) return;
  // The image itself holds the progress; the cap makes the last step land on exactly 1, which ends
  // the sweep.
  const float crossed = std::min(shinyEffect->Shine() + Time::Delta() / duration, 1.f);
  shinyEffect->SetShine(crossed);
  sweeping = crossed < 1;
}

void ShinyEffectHub::AddEffect() {
  // Done on the old list, before effects that are no longer found drop out of reach.
  KillEffect();
  const auto found = GetNode().GetAllInChildren<AutoStartShinyEffect>();
  ShinyEffects.assign(found.begin(), found.end());
}

void ShinyEffectHub::ForEachActive(void (AutoStartShinyEffect::*operation)()) {
  std::erase(ShinyEffects, nullptr);
  for (const auto& effect : ShinyEffects) {
    if (effect->GetNode().IsActiveSelf()) (*effect.*operation)();
  }
}

}  // namespace vantor

/*
 * Runs two looping decorations that live from enable to disable. `RocketMove` flies from mark to
 * mark and begins again from its own completion callback, while `EffectsButton` gives each arrow
 * an endless sink and fade, staggered in time. Killing the tweens on disable is what ends both
 * loops.
 */
#include "foundations/decor/motions.h"

#include "engine/ui/image.h"

namespace vantor {
namespace {

constexpr float kSinkUnits = 80;
constexpr float kFirstArrowDelaySeconds = 1;

}  // namespace

void RocketMove::Move() {
  // Both marks are read afresh each round, so a mark that has moved counts from the next flight
  // on.
  rect->SetAnchoredPosition(rectStart->AnchoredPosition());
  flight = Tween::AnchoredMove(*rect, rectEnd->AnchoredPosition(), duration)
               .Ease(Ease::Linear)
               .OwnedBy(*this)
               .OnComplete([this] { Move(); });
}

EffectsButton::EffectsButton(const std::vector<Ref<Image>>& arrows, float seconds)
    : duration(seconds) {
  for (const Ref<Image>& image : arrows) {
    next.push_back({image, image->GetNode().AnchoredPosition(), image->Alpha()});
  }
}

void EffectsButton::OnEnable() {
  float delay = kFirstArrowDelaySeconds;
  for (Arrow& arrow : next) {
    Node& node = arrow.image->GetNode();
    // A killed tween can leave the arrow halfway, and the relative sink would start from there.
    node.SetAnchoredPosition(arrow.restingPosition);
    arrow.image->SetAlpha(arrow.restingAlpha);
    arrow.sink = Tween::AnchoredMoveY(node, -kSinkUnits, duration).Relative();
    arrow.fade = Tween::Fade(*arrow.image, 0, duration);
    for (const Tween& tween : {arrow.sink, arrow.fade}) tween.Delay(delay).Loops(Tween::kForever);
    // Spreads the starts over one duration: four arrows at 2 seconds begin after 1, 1.5, 2 and 2.5
    // seconds.
    delay += duration / static_cast<float>(next.size());
  }
}

void EffectsButton::OnDisable() {
  for (const Arrow& arrow : next) {
    arrow.sink.Kill();
    arrow.fade.Kill();
  }
}

void EffectsButton::Pause() const {
  // The fade runs on, so after `Play` the sink lags behind it by the length of the pause, until
  // the next enable.
  for (const Arrow& arrow : next) arrow.sink.Pause();
}

void EffectsButton::Play() const {
  for (const Arrow& arrow : next) arrow.sink.Play();
}

}  // namespace vantor

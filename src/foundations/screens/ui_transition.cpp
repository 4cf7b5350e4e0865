/*
 * Plays a screen's opening and closing as a table of timed steps on five channels. `In` and `Out`
 * fetch the table from `Describe`, `Begin` works out each step's starting value and calls the
 * start hook, and `Animate` advances the steps every frame. `Complete` is the one way an animation
 * ends, whether its time is up or it is cut short, so a start hook is followed by its end hook
 * before another animation begins.
 */
#include "foundations/screens/ui_transition.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/render/canvas.h"
#include "foundations/screens/ui_base_view.h"

namespace vantor {
namespace {

using enum UiTransition::Channel;
using Steps = std::vector<UiTransition::Step>;

constexpr float kDimAlpha = 0.9f;
constexpr float kSideUnits = 600;
/// Frames that add up to an animation's length do so only to within rounding.
constexpr float kSlackSeconds = 1e-4f;

/// Where the panel stands before it comes in, and how it comes and goes.
struct PanelTransition {
  Vec2 startPosition;
  float startScale;
  Steps in;
  Steps out;
};

PanelTransition Describe(TranstionType type) {
  switch (type) {
    case TranstionType::TopIn:
      return {{0, 150},
              1,
              {{Y, -20, 0.125f, Ease::InOutSine}, {Dim, kDimAlpha, 0.125f}, {Alpha, 1, 0.25f}},
              {{Y, 150, 0.125f}, {Dim, 0, 0.125f}, {Alpha, 0, 0.25f}}};
    // Opening, the scale goes from 0 to 1.1 by 0.25 s, to 0.9 by 0.375 s and to 1 by 0.5 s.
    case TranstionType::ScaleOut:
      return {{0, 0},
              0,
              {{Dim, kDimAlpha, 0.25f},
               {Alpha, 1, 0.25f},
               {Scale, 1.1f, 0.25f, Ease::Default},
               {Scale, 0.9f, 0.125f, Ease::Default, 0.25f},
               {Scale, 1, 0.125f, Ease::Linear, 0.375f}},
              {{Dim, 0, 0.25f}, {Alpha, 0, 0.25f}, {Scale, 0.5f, 0.25f, Ease::OutBack}}};
    case TranstionType::LeftIn: {
      // Drawn at every call, and `In` and `Out` each make one, so the side it leaves by does not
      // depend on the side it came from.
      const float side = Random::Looks().Range(0, 2) == 0 ? -kSideUnits : kSideUnits;
      return {{side, 0},
              0.5f,
              {{X, 0, 0.35f, Ease::OutBack},
               {Scale, 1, 0.25f, Ease::Default},
               {Dim, kDimAlpha, 0.25f},
               {Alpha, 1, 0.25f}},
              {{X, -side, 0.15f},
               {Scale, 0.65f, 0.25f, Ease::Default},
               {Dim, 0, 0.1f},
               {Alpha, 0, 0.15f}}};
    }
    default:
      return {{0, 0},
              2,
              {{Dim, kDimAlpha, 0.25f}, {Alpha, 1, 0.25f}, {Scale, 1, 0.25f, Ease::OutBack}},
              {{Dim, 0, 0.25f}, {Alpha, 0, 0.125f}, {Scale, 2, 0.25f}}};
  }
}

}  // namespace

UiTransition::UiTransition(TranstionType type, Node& rect, FadeGroup& cGroup, Drawable* mask)
    : type(type), rect(rect), cGroup(cGroup), mask(mask) {}

void UiTransition::In() {
  Complete();
  // Comes before the skip check, so a drawn type also replaces `None`.
  if (Random) type = static_cast<TranstionType>(vantor::Random::Looks().Range(1, 5));
  if (IsSkipped()) return;
  const PanelTransition animation = Describe(type);
  rect->SetAnchoredPosition(animation.startPosition);
  rect->SetScale(animation.startScale);
  // The starting values must be in place before `Begin`, which reads them.
  Write(Alpha, 0);
  Write(Dim, 0);
  Begin(Phase::In, animation.in);
}

void UiTransition::Out() {
  Complete();
  if (!IsSkipped()) Begin(Phase::Out, Describe(type).out);
}

void UiTransition::Begin(Phase next, const Steps& steps) {
  phase = next;
  elapsed = length = 0;
  running.clear();
  for (const Step& step : steps) {
    float from = Read(step.channel);
    for (const RunningStep& earlier : running) {
      // A later step on the same channel starts where the earlier one will end, not at the present
      // value. The three scale steps of `ScaleOut` thus start from 0, 1.1 and 0.9. This needs a
      // channel's steps listed in time order.
      if (earlier.step.channel == step.channel) from = earlier.step.to;
    }
    running.push_back({step, from});
    length = std::max(length, step.startsAt + step.seconds);
  }
  // Called last, so a hook that calls `Complete` finds the animation fully set up.
  if (auto* screen = GetNode().Get<UiBaseView>()) {
    next == Phase::In ? screen->InStart() : screen->OutStart();
  }
}

void UiTransition::Animate() {
  if (phase == Phase::Resting) return;
  elapsed += Time::Delta();
  if (elapsed >= length - kSlackSeconds) return Complete();
  for (const auto& [step, from] : running) {
    // A step that is over keeps writing its target, and a later one on its channel overwrites it
    // in the same pass.
    if (elapsed < step.startsAt) continue;
    const float progress = std::min((elapsed - step.startsAt) / step.seconds, 1.f);
    Write(step.channel, from + (step.to - from) * Eased(step.ease, progress));
  }
}

void UiTransition::Complete() {
  // Resting before the hook runs, so the hook may start another animation, and a nested `Complete`
  // does nothing.
  const Phase ended = std::exchange(phase, Phase::Resting);
  if (ended == Phase::Resting) return;
  for (const auto& [step, from] : running) Write(step.channel, step.to);
  if (auto* screen = GetNode().Get<UiBaseView>()) {
    ended == Phase::In ? screen->InEnd() : screen->OutEnd();
  }
}

float UiTransition::Read(Channel channel) const {
  switch (channel) {
    case X:
      return rect->AnchoredPosition().x;
    case Y:
      return rect->AnchoredPosition().y;
    case Scale:
      return rect->Scale().x;
    case Alpha:
      return cGroup->Alpha();
    case Dim:
      break;
  }
  // Without a mask, dimming reads as 0 and its writes are dropped.
  return mask ? mask->Alpha() : 0;
}

void UiTransition::Write(Channel channel, float value) {
  switch (channel) {
    case X:
      // The position is set as a pair, so the other axis is read back and kept.
      return rect->SetAnchoredPosition({value, Read(Y)});
    case Y:
      return rect->SetAnchoredPosition({Read(X), value});
    case Scale:
      return rect->SetScale(value);
    case Alpha:
      return cGroup->SetAlpha(value);
    case Dim:
      if (mask) mask->SetAlpha(value);
  }
}

}  // namespace vantor

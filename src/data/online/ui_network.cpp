/*
 * Runs the no-connection popup as a small state machine. Push, Pop and the buttons only change the
 * phase, and Update works out every alpha, scale and angle from the time since that change.
 * Closing leads to Hidden by itself once its fade is over.
 */
#include "data/online/ui_network.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/ui/image.h"

namespace vantor {
namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kPanelFadeOutSeconds = 0.125f;
constexpr float kReconnectFadeSeconds = 0.5f;
constexpr float kMaskAlpha = 0.9f;
constexpr float kFarScale = 2;
constexpr float kRestScale = 0.8f;
constexpr float kSpinDegrees = -720;
constexpr float kSpinSeconds = 5;

}  // namespace

void UiNetwork::Push() {
  // Reconnecting is left alone, so a Push in every frame does not throw the player back to the
  // question.
  if (phase == Phase::Hidden || phase == Phase::Closing) Enter(Phase::Asking);
}

void UiNetwork::Pop() {
  if (phase == Phase::Asking || phase == Phase::Reconnecting) Enter(Phase::Closing);
}

void UiNetwork::Reconnect() {
  if (phase == Phase::Asking) Enter(Phase::Reconnecting);
}

void UiNetwork::Enter(Phase next) {
  phase = next;
  elapsed = 0;
  canvas->SetEnabled(phase != Phase::Hidden);
  cgMain->SetBlocksTouches(phase == Phase::Asking);
  // Draws the first moment at once; otherwise the look of the previous phase could show until the
  // next Update.
  if (phase == Phase::Asking) ShowAsking();
}

void UiNetwork::Update() {
  elapsed += Time::Delta();
  switch (phase) {
    case Phase::Hidden:
      return;
    case Phase::Asking:
      return ShowAsking();
    case Phase::Reconnecting:
      return ShowReconnecting();
    case Phase::Closing:
      return ShowClosing();
  }
}

float UiNetwork::Progress(float seconds, float delay) const {
  // With 0.5 seconds and a delay of 0.25, the result is 0 up to 0.25, 0.5 at 0.5, and 1 from 0.75
  // on.
  return std::clamp((elapsed - delay) / seconds, 0.f, 1.f);
}

void UiNetwork::ShowAsking() {
  const float in = Progress(kPopSeconds);
  // Closing has faded the whole popup, so it has to be restored here.
  cgWhole->SetAlpha(1);
  cgReconnect->SetAlpha(0);
  mask->SetAlpha(kMaskAlpha * in);
  cgMain->SetAlpha(in);
  rectMain->SetScale(std::lerp(kFarScale, kRestScale, Eased(Ease::OutBack, in)));
}

void UiNetwork::ShowReconnecting() {
  mask->SetAlpha(kMaskAlpha);
  cgMain->SetAlpha(1 - Progress(kPanelFadeOutSeconds));
  rectMain->SetScale(std::lerp(kRestScale, kFarScale, Progress(kPopSeconds)));
  cgReconnect->SetAlpha(Eased(Ease::Default, Progress(kReconnectFadeSeconds, kPopSeconds)));
  const float spinning = std::max(0.f, elapsed - kPopSeconds - kReconnectFadeSeconds);
  // Each pass lasts five seconds and makes two whole turns, so the jump from 1 back to 0 does not
  // show. After 6.25 seconds of spinning, `turn` is 0.25.
  const float turn = std::fmod(spinning, kSpinSeconds) / kSpinSeconds;
  rectConnectIcon->SetLocalRotation(kSpinDegrees * Eased(Ease::Default, turn));
}

void UiNetwork::ShowClosing() {
  cgWhole->SetAlpha(1 - Eased(Ease::Default, Progress(kPopSeconds)));
  if (elapsed >= kPopSeconds) Enter(Phase::Hidden);
}

}  // namespace vantor

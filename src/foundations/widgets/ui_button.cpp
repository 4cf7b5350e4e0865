/*
 * Takes a tap or a hold from the touch to its signal, sound and change of scale. `OnClick` drops
 * taps that may not count, and `Click` tells the listeners before it starts the punch; `Recover`
 * ends that punch and accepts taps again after 0.2 seconds. A hold waits on a timer that a release
 * kills, so a short press emits `pointUp` without `pointDown`.
 */
#include "foundations/widgets/ui_button.h"

#include "engine/guarded.h"
#include "engine/ui/image.h"
#include "foundations/screens/ui_base_view.h"
#include "foundations/sound/sound_hub.h"

namespace vantor {
namespace {

constexpr float kClickSeconds = 0.2f;
constexpr float kHoldSeconds = 0.2f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kSwellScale = 0.1f;

}  // namespace

void UIButton::SetGrey(bool on) {
  for (Image* image : GetNode().GetAllInChildren<Image>()) image->SetGrey(on);
}

void UIButton::OnClick(const Pointer&) {
  if (locked || cliked || UiBaseView::IsOnPoppedScreen(GetNode())) return;
  cliked = true;
  Click();
}

void UIButton::Click() {
  Guarded([this] { ClickEvent.Emit(); });
  if (sound) PlaySfx(SfxDefine::Button);
  EndPunch();
  Tween::KillOf(GetNode());
  // A listener may have left the button no longer live, and then neither a punch nor a routine may
  // start on it.
  if (!IsLive()) return;
  punching = !staticAnim;
  if (punching) punch = Tween::Punch(GetNode(), kSwellScale, kClickSeconds).Ease(Ease::Linear);
  // An earlier routine that is still waiting would cut the new punch short.
  recovery.Stop();
  recovery = RunRoutine(*this, Recover());
}

// A routine and not the end of the punch, which a kill or pause of all tweens would never reach.
Routine UIButton::Recover() {
  co_await RealSeconds(kClickSeconds);
  EndPunch();
  cliked = false;
}

void UIButton::EndPunch() {
  // Several callers may end the same punch; the flag lets the first restore the scale and keeps
  // the others from touching it.
  if (!std::exchange(punching, false)) return;
  punch.Kill();
  GetNode().SetScale(SizeDefault);
}

void UIButton::OnDisable() {
  EndPunch();
  cliked = false;
  if (!std::exchange(setup, true)) SizeDefault = GetNode().Scale();
}

void HoldButton::RemoveAllEvent() {
  pointDown.DisconnectAll();
  pointUp.DisconnectAll();
}

void HoldButton::OnPress(const Pointer&) {
  TimeClick.Kill();
  if (UiBaseView::IsOnPoppedScreen(GetNode())) return;
  TimeClick = Tween::After(*this, kHoldSeconds, [this] { PointDown(); });
}

void HoldButton::OnRelease(const Pointer&) {
  TimeClick.Kill();
  PointUp();
}

void HoldButton::PointDown() {
  pointDown.Emit();
  PlaySfx(SfxDefine::Button);
  Tween::KillOf(GetNode());
  Tween::Scale(GetNode(), restingScale + kSwellScale, kGrowSeconds).Ease(Ease::Linear);
}

void HoldButton::PointUp() {
  pointUp.Emit();
  Tween::Scale(GetNode(), restingScale, kGrowSeconds).Ease(Ease::Linear);
}

}  // namespace vantor

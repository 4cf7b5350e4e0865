/*
 * Shows granted resources in a popup and credits them exactly once per opening. Lines are queued
 * with AddItem, and Active then opens the popup; Show fades it in, credits and reveals the tiles.
 * Pop settles whatever is left and sends the icons flying. The flag creditPending ties these steps
 * together.
 */
#include "shop/reward/ui_reward.h"

#include "data/data_dynamic.h"
#include "data/saving/data_manager.h"
#include "foundations/kit/kit.h"

namespace vantor {
namespace {

constexpr float kFadeInSeconds = 0.25f;
constexpr float kFadeOutSeconds = 0.15f;
constexpr float kLineGapSeconds = 0.1f;
constexpr float kEntranceSeconds = 0.15f;
constexpr float kEntranceScale = 1.5f;
constexpr float kBlinkSeconds = 1;

void PlayEntrance(Node& tile) {
  tile.SetScale(kEntranceScale);
  tile.SetActive(true);
  Tween::Scale(tile, 1.f, kEntranceSeconds).Ease(Ease::OutBack);
}

}  // namespace

void Grant(const IapData& lines) {
  UIReward& popup = *Screens().uiReward;
  for (const IapValues& line : lines) popup.AddItem(line.Type, line.Quantity);
  popup.Active();
}

void UIReward::OnCreate() {
  // A save during the fade-in would otherwise miss a reward that is already granted but not yet
  // credited.
  DataManager::Instance()->aboutToSave.Connect(*this, &UIReward::Credit);
}

void UIReward::Active() {
  if (Ui().Contains(*this)) return;
  model.DrawBalls();
  creditPending = true;
  // An empty grant still goes through Pop, so a wave reward moves on and its closing is announced.
  if (model.Lines().empty()) return Pop();
  UiPopup::Active();
}

void UIReward::Push() {
  close->Lock();
  closeHint->SetAlpha(0);
  group->SetAlpha(0);
  UiPopup::Push();
  Run(Show());
}

Routine UIReward::Show() {
  title->SetText(model.Lines().size() > 1 ? "REWARDS" : "REWARD");
  const std::vector<Ref<Node>> tiles = LayOutLines();
  Tween::Fade(*group, 1, kFadeInSeconds);
  co_await Seconds(kFadeInSeconds);

  Credit();
  for (const Ref<Node>& tile : tiles) {
    PlayEntrance(*tile);
    // Three tiles wait 0.1, 0.1 and 0.15 seconds; the last wait lets the final entrance finish
    // before closing is unlocked.
    co_await Seconds(tile == tiles.back() ? kEntranceSeconds : kLineGapSeconds);
  }
  Tween::Fade(*closeHint, 1, kBlinkSeconds)
      .Ease(Ease::Linear)
      .Loops(Tween::kForever, Loop::BackAndForth);
  close->UnLock();
}

void UIReward::Credit() {
  // Show, Pop and the save signal all call this, and the first to come clears the flag for the
  // others.
  if (!std::exchange(creditPending, false)) return;
  // Ahead of the lines, whose crediting redraws the home and its chest bar.
  if (isWaveReward) DataDynamic::WaveReward().NextReward();
  model.DrawBalls();
  model.ClaimRewards();
}

Routine UIReward::Close() {
  // Keeps a second press from starting another close during the fade.
  close->Lock();
  Tween::Fade(*group, 0, kFadeOutSeconds);
  co_await Seconds(kFadeOutSeconds);
  Ui().Remove(*this);
}

void UIReward::Pop() {
  StopRoutines();
  Tween::KillOf(*group);
  // The blinking of the hint loops forever and has to be ended by hand.
  Tween::KillOf(*closeHint);
  Credit();

  // Empties the model before anything else runs, so the next grant starts without these lines.
  const UIRewardModel granted = std::exchange(model, {});
  if (!Ui().IsClearing()) {
    for (const UIRewardItemData& line : granted.Lines()) FlyIn().EventClaimReward(line.Type);
  }
  // The flag is cleared before the signal, so a listener that sets it for a new reward is not
  // overruled.
  if (std::exchange(isWaveReward, false)) waveRewardClosed.Emit();
  UiPopup::Pop();
}

}  // namespace vantor

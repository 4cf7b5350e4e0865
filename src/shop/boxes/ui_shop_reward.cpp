/*
 * Plays the opening of a paid box and draws its contents along the way. `Open` marks a draw as
 * pending, and `DrawContents` clears the mark, so whichever of its callers comes first does the
 * work and the others do nothing. `Show` runs the suspense, the chest, the flash and the cards one
 * after another, and unlocks the close button at the end. `Pop` breaks that sequence off and fades
 * the screen out.
 */
#include "shop/boxes/ui_shop_reward.h"

#include "battle/developer_switches.h"
#include "data/saving/data_manager.h"
#include "engine/rig/rig.h"
#include "foundations/kit/kit.h"

namespace vantor {
namespace {

/// The name of the chest's clip, and of the key event in it.
constexpr std::string_view kOpen = "open";

constexpr float kMaskAlpha = 0.85f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kSuspenseSeconds = 0.5f;
constexpr float kFlashInSeconds = 0.08f;
constexpr float kFlashHoldSeconds = 0.05f;
constexpr float kFlashOutSeconds = 0.25f;
constexpr float kCardGapSeconds = 0.3f;
constexpr float kCardLandingSeconds = 0.2f;
constexpr float kCardDropScale = 2;
constexpr float kHintSeconds = 0.5f;

}  // namespace

void UiShopReward::OnCreate() {
  // The price is paid before the contents are drawn, so a save in between would record the payment
  // without the reward.
  DataManager::Instance()->aboutToSave.Connect(*this, &UiShopReward::DrawContents);
  chest->keyEvent.Connect(*this, [this](const std::string&, const std::string& event) {
    if (event == kOpen) DrawContents();
  });
}

void UiShopReward::Open(MonType type) {
  box = type;
  drawPending = true;
  Active();
}

void UiShopReward::DrawContents() {
  // The mark is cleared before `OpenBox` runs, so a call arriving from within it returns at once.
  if (!std::exchange(drawPending, false)) return;
  if (Switches().HackOpentBall) certainBall = BallType::B_6;
  // The forced ball is used up here and does not carry over to the next box.
  rewardItems = OpenBox(box, std::exchange(certainBall, std::nullopt));
}

// Undoes what the last opening left behind. `FadeAway` ends with `whole` at alpha 0, and its tween
// is killed first so that it cannot go on lowering the alpha set here.
void UiShopReward::Push() {
  Tween::KillOf(*whole);
  whole->SetAlpha(1);
  rewards->SetAlpha(0);
  mask->SetAlpha(0);
  flash->SetAlpha(0);
  closeHint->SetAlpha(0);
  close->Lock();
  stage->SetActive(false);
  ShowCanvas();
  UiBaseView::Push();
  Run(Show());
}

Routine UiShopReward::Show() {
  Tween::Fade(*mask, kMaskAlpha, kFadeSeconds);
  co_await Seconds(kSuspenseSeconds);
  co_await BurstChest();
  co_await Flash();
  co_await DealCards();
  Tween::Fade(*closeHint, 1, kHintSeconds);
  co_await Seconds(kHintSeconds);
  close->UnLock();
}

Routine UiShopReward::BurstChest() {
  stage->SetActive(true);
  chest->SetRig(RigOf(box));
  chest->Play(kOpen);
  co_await Until([this] { return !chest->IsPlaying(); });
}

Routine UiShopReward::Flash() {
  Tween::Fade(*flash, 1, kFlashInSeconds).Ease(Ease::InQuad);
  co_await Seconds(kFlashInSeconds + kFlashHoldSeconds);
  // The chest goes while the flash is at full strength, 0.13 seconds in, so its disappearance is
  // hidden.
  stage->SetActive(false);
  Tween::Fade(*flash, 0, kFlashOutSeconds).Ease(Ease::OutQuad);
  co_await Seconds(kFlashOutSeconds);
}

Routine UiShopReward::DealCards() {
  // A chest clip that ended without its key event still has to deal what was paid for.
  DrawContents();
  const std::vector<Ref<Node>> hand = LayOutCards();
  Tween::Fade(*rewards, 1, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
  for (const Ref<Node>& card : hand) {
    card->SetScale(kCardDropScale);
    card->SetActive(true);
    Tween::Scale(*card, 1.f, kCardLandingSeconds);
    // Each card but the last waits 0.1 seconds beyond its landing, so four cards take 3 * 0.3 +
    // 0.2 = 1.1 seconds.
    co_await Seconds(card == hand.back() ? kCardLandingSeconds : kCardGapSeconds);
  }
}

void UiShopReward::Pop() {
  // Must come before `Run`, or it would stop the fade as well. With `Show` stopped, `DealCards`
  // can no longer draw the contents, hence the call below.
  StopRoutines();
  DrawContents();
  Run(FadeAway());
}

Routine UiShopReward::FadeAway() {
  Tween::Fade(*whole, 0, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
  stage->SetActive(false);
  HideCanvas();
  UiBaseView::Pop();
}

}  // namespace vantor

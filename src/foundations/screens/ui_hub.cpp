/*
 * Builds the hub and runs its per-frame work: the back key, the full-screen fade and the queue of
 * start-up popups. While the fade node is active the back key is not read, and each `LateUpdate`
 * checks instead whether the fade can be taken away. The popup queue advances through close
 * callbacks, and it holds still during a battle, while the stack is being cleared and while the
 * reward popup is open.
 */
#include "foundations/screens/ui_hub.h"

#include <array>

#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/kit/kit.h"
#include "foundations/screens/back_key_lock.h"
#include "foundations/screens/ui_notification.h"

namespace vantor {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr int kFadeOrder = 100;

constexpr std::array kBallFrames = {"ui/kit/frame_common", "ui/kit/frame_rare", "ui/kit/frame_epic",
                                    "ui/kit/frame_legend"};
constexpr std::array kPowerupFrames = {"ui/kit/card_normal", "ui/kit/card_elite"};
constexpr std::array kRarityColours = {Colour::Hex(0xA2A3A2), Colour::Hex(0x187CEF),
                                       Colour::Hex(0xDB1CE7), Colour::Hex(0xF5C406)};

// Looks up a row by enum value. A value past the end gives the fallback: 2 in the two-row
// `kPowerupFrames` yields an empty picture. A negative one becomes a huge index and does the same.
template <class Result, class Table, class Enum>
Result RowOr(const Table& table, Enum value, Result fallback) {
  const auto index = static_cast<std::size_t>(value);
  return index < table.size() ? Result(table[index]) : fallback;
}

}  // namespace

UiControl& Ui() { return Screens().Control(); }

void Toast(std::string_view text) { Screens().uiNotification->PushNoti(text); }

UiHub& UiHub::Build(Node& scene) {
  Node& node = scene.AddChild("UiHub");
  auto& hub = node.Add<UiHub>();
  hub.uiNotification = UiNotification::Build(node);

  Node& fade = kit::Sheet(node, "Fade", kFadeOrder, SortingLayer::Tutorial);
  hub.imgFading = kit::Dim(fade, 0);
  hub.imgFading->GetNode().SetActive(false);
  return hub;
}

void UiHub::OnAwake() {
  Bus().AddListener(EventKey::StartPlaying, *this, [this] { awayFromHome = true; });
  control.pushed.Connect(*this, [this](UiBaseView& screen) {
    if (uiHome.View() == &screen) awayFromHome = false;
  });
}

void UiHub::Setup() {
  if (uiHome.View()) control.Push(*uiHome.View());
  enterFirstState.Emit();
}

bool UiHub::UiGameOnActive() const {
  return uiGamePlay.View() && uiGamePlay.View() == control.CurrentUiIs();
}

void UiHub::Fading(vantor::Fading fading, std::function<void()> callback) {
  uncovering = fading == Fading::Out;
  imgFading->GetNode().SetActive(true);
  Tween::Fade(*imgFading, uncovering ? 0.f : 1.f, kFadeSeconds)
      .Ease(Ease::Linear)
      .OnComplete(std::move(callback));
}

void UiHub::SetActiveCanvasBackgroundGame(bool on) {
  if (canvasBackgroundGame) canvasBackgroundGame->SetEnabled(on);
}

bool UiHub::IsFadeShown() const { return imgFading->GetNode().IsActiveSelf(); }

void UiHub::LateUpdate() {
  if (startAwaitsReward) SelectUiStart();
  if (!IsFadeShown()) {
    if (Input::Current().WasBackPressed() && !BackKeyLock::IsHeld()) control.EventButtonEscape();
  } else {
    FinishUncovering();
  }
}

// The fade blocks all input, so a pause or a kill of all tweens must not leave it half drawn.
void UiHub::FinishUncovering() {
  // Resumes a paused fade and waits while one runs. With no tween left, alpha 0 ends the fade, and
  // a killed one at 0.4 is faded out from there. Alpha 1 after `Fading::In` is left alone: the
  // screen stays covered until someone asks for `Out`.
  Tween::PlayOf(*imgFading);
  if (Tween::IsTweening(*imgFading)) return;
  if (imgFading->Alpha() <= 0) {
    imgFading->GetNode().SetActive(false);
  } else if (uncovering || imgFading->Alpha() < 1) {
    Fading(Fading::Out);
  }
}

// A second popup for the same place replaces the first.
void UiHub::AddUiStart(UiStart place, UiBaseView& popup, std::function<bool()> wanted) {
  UiStarts[place] = {popup, std::move(wanted)};
}

void UiHub::SetupUIStart() {
  std::erase_if(UiStarts, [](const auto& entry) {
    const auto& [popup, wanted] = entry.second;
    return !popup || (wanted && !wanted());
  });
}

void UiHub::SelectUiStart() {
  // While this is true, `LateUpdate` calls again every frame. The other reasons to return leave it
  // false, so the queue then waits for another call.
  startAwaitsReward = uiReward.View() && control.Contains(*uiReward.View());
  if (startAwaitsReward || awayFromHome || control.IsClearing()) return;
  for (SetupUIStart(); !UiStarts.empty(); SetupUIStart()) {
    // The map is sorted by place, so its last entry is the next to show. It leaves the queue
    // before `Active` runs, so a nested call cannot pick it again.
    const Ref<UiBaseView> popup = UiStarts.extract(std::prev(UiStarts.end())).mapped().popup;
    popup->PopCalback(*this, [this] { SelectUiStart(); });
    popup->Active();
    if (control.Contains(*popup)) return;
    // It did not open, so a later close of this popup must not advance the queue.
    popup->DropPopCalback();
  }
}

Picture UiHub::GetFrameBall(Rarity rarity) { return RowOr(kBallFrames, rarity, Picture()); }

Picture UiHub::GetFramePowerup(PowerupRarity rarity) {
  return RowOr(kPowerupFrames, rarity, Picture());
}

Colour UiHub::GetColorRarity(Rarity rarity) {
  return RowOr(kRarityColours, rarity, kRarityColours.front());
}

}  // namespace vantor

/*
 * Runs the bar of milestone chests on four items that are reused as the player advances. A tap on
 * the current chest opens it and fills the reward popup; once that chest is counted,
 * `ShowClaimReward` slides the items one place left. `IsPrepareTranslate` is set from the claim to
 * the end of the slide, and holds off redraws, claims and holds meanwhile. The chest's number
 * comes from the save and is only read here.
 */
#include "home/campaign/wave_reward_progress.h"

#include <algorithm>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/wave_reward_default.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/kit/kit.h"
#include "home/campaign/chest_contents.h"
#include "home/campaign/wave_reward_item.h"
#include "shop/reward/ui_reward.h"

namespace vantor {
namespace {

using Look = WaveRewardItem::Look;

// Places in `listChestItem`. As the current slot is 1, the chest at a slot is the current chest
// plus the slot minus 1.
enum Slot { kClaimedSlot, kCurrentSlot, kNextSlot, kWaitingSlot };

constexpr float kSlotUnits = 245;
constexpr float kPauseSeconds = 0.15f;
constexpr float kSlideSeconds = 0.75f;

const WaveRewardDefault& Table() { return DataConstants::WaveRewardData(); }
int CurrentChest() { return DataDynamic::WaveReward().CurrentReward; }
bool AllClaimed() { return CurrentChest() >= Table().Count(); }

/// The track reaches a chest once its milestone has been reached.
float TrackFill() {
  // The current chest stands at the middle of the track, so 0.5 reaches it and 1 runs past the
  // next one. A quarter lies between the last claimed chest and the current one; before the first
  // claim there is no chest on the left, and the track stays empty.
  if (AllClaimed() || Table().CanClaimReward(CurrentChest() + 1)) return 1;
  if (Table().CanClaimReward(CurrentChest())) return 0.5f;
  return CurrentChest() > 0 ? 0.25f : 0;
}

}  // namespace

WaveRewardProgress& WaveRewardProgress::Build(Node& bar) {
  auto& progress = bar.Add<WaveRewardProgress>();
  progress.track = kit::Bar(bar, kit::Sized(bar.Size().x, 40));
  for (Ref<WaveRewardItem>& item : progress.listChestItem) {
    item = WaveRewardItem::Build(bar);
    // Looks the slot up at the moment of the tap, because each slide rotates the items; a slot
    // stored here would be out of date after the first one.
    const auto slot = [&progress, item] {
      const auto& items = progress.listChestItem;
      return static_cast<int>(std::ranges::find(items, item) - items.begin());
    };
    item->tapped.Connect(progress, [&progress, slot] { progress.Claim(slot()); });
    item->held.Connect(progress, [&progress, slot] { progress.ShowContents(slot()); });
  }
  return progress;
}

void WaveRewardProgress::UpdateUI() {
  if (IsPrepareTranslate) return;
  // With all of ten chests claimed the current number is 10, so 9 is used: the last chest stays
  // open in the middle, and the two slots on its right are hidden.
  const int current = std::min(CurrentChest(), Table().Count() - 1);
  const Look waiting = Table().CanClaimReward(current) ? Look::Claimable : Look::Closed;
  const std::array looks = {Look::Open, AllClaimed() ? Look::Open : waiting, Look::Closed,
                            Look::Closed};
  for (int slot = kClaimedSlot; slot <= kWaitingSlot; ++slot) {
    const int offset = slot - kCurrentSlot;
    listChestItem[slot]->Show(current + offset, looks[slot]);
    // The slots stand at -245, 0, 245 and 490, the last of them unseen.
    listChestItem[slot]->Place(kSlotUnits * static_cast<float>(offset), slot != kWaitingSlot);
  }
  track->SetFill(TrackFill());
}

void WaveRewardProgress::Claim(int slot) {
  const int chest = CurrentChest();
  if (slot != kCurrentSlot || IsPrepareTranslate || !Table().CanClaimReward(chest)) return;
  // Set before the popup opens, so that a second tap cannot add the same rewards again.
  IsPrepareTranslate = true;
  listChestItem[slot]->Show(chest, Look::Open);
  UIReward& popup = *Screens().uiReward;
  for (const auto& [type, quantity] : ChestContents(chest)) popup.AddItem(type, quantity);
  popup.SetIsWaveReward(true);
  popup.Active();
}

void WaveRewardProgress::ShowContents(int slot) const {
  if (IsPrepareTranslate || AllClaimed()) return;
  const bool waiting = slot == kCurrentSlot && !Table().CanClaimReward(CurrentChest());
  // Contents are shown for the next chest, and for the current one as long as it cannot be
  // claimed.
  if (!waiting && slot != kNextSlot) return;
  Bus().Dispatch(EventKey::EventFrameInfoReward{CurrentChest() + slot - kCurrentSlot,
                                                listChestItem[slot]->GetNode().Position()});
}

void WaveRewardProgress::ShowClaimReward() {
  if (AllClaimed()) return;
  // `Claim` has already set this, but `PopupReward` comes here without a claim.
  IsPrepareTranslate = true;
  Run(Translate());
}

Routine WaveRewardProgress::Translate() {
  // Rotating first gives every item its new slot while it still stands at the old place. The one
  // at 245 becomes the current item and slides to 0, the unseen one at 490 grows into sight at
  // 245, and the claimed one becomes the waiting item and shrinks away to the left.
  std::ranges::rotate(listChestItem, listChestItem.begin() + 1);
  co_await Seconds(kPauseSeconds);
  for (int slot = kClaimedSlot; slot <= kWaitingSlot; ++slot) {
    listChestItem[slot]->Slide(-kSlotUnits, slot != kWaitingSlot, kSlideSeconds);
  }
  Tween::Fill(*track, TrackFill(), kSlideSeconds).Ease(Ease::Linear);
  // Waits out the slide, so that the redraw does not place items still on their way.
  co_await Seconds(kSlideSeconds + kPauseSeconds);
  // Cleared before `UpdateUI`, which would otherwise return at once. That call also moves the item
  // that left on the left round to the far right, with its new chest.
  IsPrepareTranslate = false;
  UpdateUI();
}

void WaveRewardProgress::Poolling() {
  StopRoutines();
  // The stopped routine can no longer clear this, and `UpdateUI` would go on being ignored.
  IsPrepareTranslate = false;
}

}  // namespace vantor

/*
 * Spins a prize wheel whose result is drawn before it moves. Refresh labels the slices, Spin turns
 * the wheel to the drawn slice, and the prize goes into the run's counters just before the popup
 * closes. Closed then spawns the matching item and, after a pause, hands over to the wave.
 */
#include "battle/screens/wheel/popup_spin.h"

#include <fmt/format.h>
#include <cmath>
#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/run/game_view.h"
#include "battle/turns/wave_view.h"
#include "board/items/item_hub.h"
#include "data/data_constants.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundations/screens/ui_hub.h"
#include "foundations/sound/sound_hub.h"

namespace vantor {
namespace {

/// A second for each.
constexpr int kRounds = 5;
constexpr float kRestSeconds = 0.25f;
constexpr float kHandBackSeconds = 0.5f;

/// Winds up briefly, and then runs down to a dead stop.
Curve SpinCurve() { return {{{0, 0, 0}, {0.12f, 0.16f, 2.4f}, {1, 1, 0}}}; }

}  // namespace

void PopupSpin::Refresh() {
  // Spin measures its angles from 0, so the turn left by an earlier spin is undone first.
  tfWheel->SetLocalRotation(0);
  const SpinPrizeData& data = DataConstants::SpinPrizeData();
  for (int slice = 0; slice < SpinPrizeData::kSlices; ++slice) {
    images.at(slice)->SetPicture(data.IsCoin(slice) ? "ui/icons/coin" : "ui/icons/gem");
    prizeTxts.at(slice)->SetText(fmt::format("x{}", data.GetPrizeAmount(slice)));
  }
}

void PopupSpin::Spin() {
  const int slice = DataConstants::SpinPrizeData().GetRandomItem();
  // Five full turns, 1800 degrees, plus the angle of the drawn slice; slice 0 stops after exactly
  // 1800.
  const float maxAngle = static_cast<float>(slice) * kSliceDegrees + kRounds * 360;
  PlaySfx(SfxDefine::Spin);
  Tween::Sequence(*this)
      .Append(Tween::Value(*this, 0, maxAngle, kRounds, [this](float degrees) { Turn(degrees); })
                  .Ease(SpinCurve()))
      .AppendCallback([] { PlaySfx(SfxDefine::SpinEnd); })
      .AppendInterval(kRestSeconds)
      .OnComplete([this, slice] {
        // Claimed before the pop, because Closed reads `itemIsCoin` to choose the item.
        ClaimPrize(slice);
        Ui().Pop();
      });
}

void PopupSpin::Turn(float degrees) {
  const auto sliceAt = [](float angle) { return std::lround(angle / kSliceDegrees); };
  // Rounding to the nearest slice makes the number change on the border between two slices, where
  // the pointer flicks. A step that crosses several borders flicks it once.
  if (sliceAt(degrees) != sliceAt(tfWheel->LocalRotation())) {
    // A flick still swinging back is stopped, or it would go on turning the pointer against the
    // new one.
    Tween::KillOf(*tfPointer);
    tfPointer->SetLocalRotation(-22);
    Tween::Rotate(*tfPointer, 0, 0.2f);
  }
  // Written last, as the check above needs the angle of the previous step.
  tfWheel->SetLocalRotation(degrees);
}

void PopupSpin::ClaimPrize(int slice) {
  const SpinPrizeData& data = DataConstants::SpinPrizeData();
  GameControl& loot = Level().gameView->Control();
  itemIsCoin = data.IsCoin(slice);
  itemIsCoin ? loot.AddCoin(data.GetPrizeAmount(slice)) : loot.AddGem(data.GetPrizeAmount(slice));
}

void PopupSpin::Closed() {
  if (Manager().ModePiecetrial()) Screens().uiPowerupModePiece.Open();
  Level().itemHub->SpawnItemSpin(itemIsCoin);
  After(kHandBackSeconds, [] { Level().waveView->WaitForCllectItemSpin(); });
}

}  // namespace vantor

#pragma once

#include <array>
#include "battle/screens/fading_screen.h"
#include "battle/screens/wheel/spin_prize_data.h"

namespace vantor {

class Image;
class Label;
class UiHub;

/// The lucky wheel that an ability puts at the start of a run. It turns by itself, adds its prize
/// to the run's loot, and hands over to the first wave.
class PopupSpin final : public FadingScreen {
 public:
  static void Build(UiHub& hub);

  void Refresh() override;

 private:
  static constexpr float kSliceDegrees = 360.f / SpinPrizeData::kSlices;

  void Opened() override { Spin(); }
  void Closed() override;
  void Spin();
  /// Flicks the pointer whenever another slice comes under it.
  void Turn(float degrees);
  void ClaimPrize(int slice);

  Ref<Node> tfWheel;
  Ref<Node> tfPointer;
  std::array<Ref<Image>, SpinPrizeData::kSlices> images;
  std::array<Ref<Label>, SpinPrizeData::kSlices> prizeTxts;
  bool itemIsCoin = false;
};

}  // namespace vantor

#pragma once

#include <array>

#include "engine/scene/behaviour.h"

namespace vantor {

class WaveRewardItem;

namespace kit {
class ProgressBar;
}

/// The bar of milestone chests: the last one claimed, the current one and the next, with a fourth
/// waiting out of sight. Claiming the current chest slides them all along.
class WaveRewardProgress final : public Behaviour {
 public:
  static WaveRewardProgress& Build(Node& bar);

  /// Ignored from a claim until the end of its slide.
  void UpdateUI();
  /// For when the claimed chest has been paid, counted and its popup closed.
  void ShowClaimReward();
  /// Gives up a slide that is pending or under way.
  void Poolling();

 private:
  void Claim(int slot);
  void ShowContents(int slot) const;
  Routine Translate();

  /// From left to right.
  std::array<Ref<WaveRewardItem>, 4> listChestItem;
  Ref<kit::ProgressBar> track;
  bool IsPrepareTranslate = false;
};

}  // namespace vantor

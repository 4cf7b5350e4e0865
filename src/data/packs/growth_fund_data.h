#pragma once

#include <vector>

namespace vantor {

struct GrowthFundItemData {
  int Type = 0;  ///< Its row in the track's table; the lists are kept in display order.
  bool IsClaimed = false;
};

/// The growth fund: a track of account-level rewards and one of zone rewards, each of which must
/// be owned before it pays.
struct GrowthFundData {
  static constexpr int kUnlockZone = 3;

  bool IsUnlocked = false;
  bool IsDone = false;    ///< All of the first track is claimed.
  bool HaveNoti = false;  ///< A level of the first track was just reached.
  bool IsOpened = false;  ///< The popup was seen today.
  std::vector<GrowthFundItemData> GrowthFund1Data;
  bool IsPurchasedIAP1 = false;
  std::vector<GrowthFundItemData> GrowthFund2Data;
  bool IsPurchasedIAP2 = false;

  /// Unlocking also starts both tracks afresh.
  void SetUnlockPack(bool active);
  /// Neither track owned, nothing claimed.
  void ResetData();
  void UpdateHaveNoti(int level);
  /// Whether the popup should open itself at start-up.
  bool CanOpen() const;
};

}  // namespace vantor

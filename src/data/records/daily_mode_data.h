#pragma once

#include "data/saturate.h"

namespace vantor {

/// Today's remaining entries to Gold Miner and Piece Trial.
struct DailyModeData {
  static constexpr int kEntriesPerDay = 2;

  int GoldMinnerQuantity = 0;
  int PieceTrialQuantity = 0;

  void AddGoldMinner(int quantity) {
    GoldMinnerQuantity = AddToCount(GoldMinnerQuantity, quantity);
  }
  void AddPieceTrial(int quantity) {
    PieceTrialQuantity = AddToCount(PieceTrialQuantity, quantity);
  }
  void ResetData() { GoldMinnerQuantity = PieceTrialQuantity = kEntriesPerDay; }
};

}  // namespace vantor

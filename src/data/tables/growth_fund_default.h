#pragma once

#include <string_view>
#include <vector>

#include "data/kinds/rarity.h"

namespace vantor {

class Document;

struct GrowthFund1Info {
  int TargetLevel = 0;
  int GemAmount = 0;
};

struct GrowthFund2Info {
  int TargetZone = 0;
  Rarity CardBallRarity = Rarity::Common;
  int CardBallAmount = 0;
  Rarity CardHeroRarity = Rarity::Common;
  int CardHeroAmount = 0;
  int CrystalAmount = 0;
  int CoinAmount = 0;
};

/// The growth fund's two tracks: by account level and by zone.
struct GrowthFundDefault {
  static constexpr std::string_view kFile = "tables/growth_fund.json";

  explicit GrowthFundDefault(const Document& table);

  std::vector<GrowthFund1Info> GrowthFund1;
  std::vector<GrowthFund2Info> GrowthFund2;

  bool CanClaimGF1(int row) const;
  /// Goes by the selected zone, not the highest.
  bool CanClaimGF2(int row) const;
};

}  // namespace vantor

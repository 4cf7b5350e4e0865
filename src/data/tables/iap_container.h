#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/kinds/daily_store_type.h"
#include "data/kinds/resources_type.h"

namespace vantor {

class Document;

/// One line of what an offer grants.
struct IapValues {
  ResourcesType Type = ResourcesType::Coin;
  int Quantity = 0;
};

using IapData = std::vector<IapValues>;

/// Picks a limited pack's background and chest.
enum class LimitedPackBGType { Newbie, Type_1, Type_2, Type_3 };

/// A pack that can be taken once.
struct IapLangerPack {
  std::string Title;
  LimitedPackBGType BGType = LimitedPackBGType::Newbie;
  IapData iapData;
};

/// One kind of goods in the daily store.
struct IapDailyStore {
  std::string Title;
  DailyStoreType Type = DailyStoreType::CommonKey;
  ResourcesType CollectBy = ResourcesType::Coin;  ///< Coin or Gem.
  int Quantity = 0;                               ///< The price in gems; coins go by the zone.
  int SaleOff = 0;                                ///< The discount shown, in percent.
  int ItemQuantity = 0;
  IapData iapData;
};

/// A ball box.
struct IapMonBox {
  std::string Title;
  int GemPrice = 0;
  int NewBallPercent = 0;  ///< The chance of a locked ball in place of the pieces.
  int Pieces = 0;
};

/// Coins for gems.
struct IapCoinPack {
  std::string Title;
  int Multiplier = 0;  ///< Of the unlocked zone's coin rate.
  int GemPrice = 0;
  bool CanCollectByAds = false;  ///< Once a day it is had for a video instead.
};

/// The coins that one step of a pack's multiplier is worth at a zone.
constexpr int CoinRate(int zone) { return zone * 50 + 450; }

/// A gem pack or a time pack. A time pack's coins are a multiplier of the day's rate.
struct IapPack {
  std::string Title;
  IapData iapData;
};

/// The shop's catalogue.
struct IapContainer {
  static constexpr std::string_view kFile = "tables/offers.json";

  explicit IapContainer(const Document& table);

  std::vector<vantor::IapLangerPack> IapLangerPack;
  std::vector<IapDailyStore> IapDailyBox;  ///< In the order of DailyStoreType.
  std::vector<IapMonBox> IapMonBoxs;       ///< Common, rare, epic.
  std::vector<IapPack> IapGems;
  std::vector<IapPack> DailyPacksIAP;
  std::vector<IapCoinPack> CoinPacks;
  int DailyGiftGems = 0;  ///< What the daily store gives for a video.
};

}  // namespace vantor

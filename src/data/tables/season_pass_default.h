#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class Document;

/// BlueKey is the common key and PurpleKey the epic one.
enum class SeasonPrizeType {
  Gem,
  Coin,
  Crystal,
  MagicStone,
  BlueKey,
  PurpleKey,
  BallPiece,
  HeroPiece,
  EnergyExtend,
  EpicBall
};

struct SeasonPassPrize {
  SeasonPrizeType Type = SeasonPrizeType::Gem;
  int PrizeAmount = 0;
  std::string Sprite;
};

/// The season's prizes. Levels count from 1.
struct SeasonPassDefault {
  static constexpr std::string_view kFile = "tables/season_pass.json";

  explicit SeasonPassDefault(const Document& table);

  std::vector<SeasonPassPrize> FreePrize;
  std::vector<SeasonPassPrize> PremiumPrize;

  const SeasonPassPrize& GetFreePrize(int level) const { return FreePrize.at(level - 1); }
  const SeasonPassPrize& GetPremiumPrize(int level) const { return PremiumPrize.at(level - 1); }
};

}  // namespace vantor

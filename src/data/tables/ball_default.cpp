/*
 * Reads the ball table and answers questions about a kind: its row, pictures, texts, damage and
 * upgrade costs. Rows and pictures lie in the order of their enums, so lookups index straight into
 * them. The damage and the costs are worked out from the level that the caller passes, while the
 * picture also depends on the powerups held in the running battle. The odds read here are the base
 * that `BallCalculator` copies and refits to the equipped set.
 */
#include "data/tables/ball_default.h"

#include <algorithm>
#include <cmath>

#include "data/data_constants.h"
#include "data/game_link.h"
#include "data/records/ball_data.h"
#include "data/tables/table_reading.h"

namespace vantor {
namespace {

// Serves twice: as the default for a row without "upgradeRatio", and as the gain in `GetDamage`,
// which does not look at the row's own ratio.
constexpr float kGainPerLevel = 0.2f;
constexpr int kMostBaseDamage = 100'000;
/// To leave level 1, 2 and so on; the last holds from there on.
constexpr std::array kUpgradePieces = {5, 8, 10, 20, 50, 100, 200, 400, 800, 1000, 2000};
constexpr int kCoinsPerPiece = 20;

BallContainer ReadBall(const Document& row) {
  BallContainer ball;
  ball.Name = row["name"].Text();
  ball.Type = ReadEnum<BallType>(row["type"]);
  ball.Rarity = ReadEnum<Rarity>(row["rarity"]);
  ball.DamageType = ReadEnum<DamageType>(row["element"]);
  ball.ballName = row["summary"].Text();
  ball.BallFullDes = row["description"].Text();
  ball.SpriteInGame = row["picture"].Text();
  ball.UpgradeRatio = row.Or("upgradeRatio", kGainPerLevel);
  ball.XFirstDamage = row.Or("firstHitMultiplier", 1);
  ball.XDamage = row.Or("multiplier", 1);
  ball.DamageBase = row["damage"].Int(1, kMostBaseDamage);
  ball.DeathOnSetDamage = row.Or("diesOnHit", false);
  ball.IgnoreBall = !row.Or("collectable", true);
  // A ball that cannot be collected may leave its passives out of the table.
  if (!ball.IgnoreBall) {
    const std::vector<Document> passives = row["passives"].Items(3);
    ball.Passive4 = passives[0].Text();
    ball.Passive8 = passives[1].Text();
    ball.Passive12 = passives[2].Text();
  }
  if (row.Has("variants")) {
    ball.Variants = row["variants"].Map([](const Document& variant) {
      return BallVariant{ReadEnum<PowerupType>(variant["powerup"]), variant["picture"].Text()};
    });
  }
  if (row.Has("levelMultipliers")) {
    ball.BallSkillOnPassive = row["levelMultipliers"].Map([](const Document& entry) {
      return BallSkillOnPassive{ReadPositive(entry["upToLevel"]), entry["multiplier"].Float()};
    });
  }
  return ball;
}

std::vector<LogicBall> ReadOdds(const Document& list) {
  int total = 0;
  auto odds = list.Map([&](const Document& row) {
    const LogicBall chance{.Rarity = ReadEnum<Rarity>(row["rarity"]),
                           .Percent = row["percent"].Int(0, 100),
                           .Factor = row["factor"].Float()};
    // `BallCalculator` divides by the sum of these factors, so a 0 could end in a division by
    // zero.
    row.Require(chance.Factor > 0, "the factor must be above 0");
    total += chance.Percent;
    return chance;
  });
  list.Require(total == 100, "the percentages must total 100");
  return odds;
}

// Looks the pictures up by name but stores them in the order of `names`, so that an enum value can
// serve as the index.
template <std::size_t N>
std::array<std::string, N> ReadPictures(const Document& byName,
                                        const std::array<std::string_view, N>& names) {
  std::array<std::string, N> pictures;
  for (std::size_t i = 0; i < N; ++i) pictures[i] = byName[names[i]].Text();
  return pictures;
}

}  // namespace

const BallDefault& DataConstants::BallData() { return Load<BallDefault>(); }

BallDefault::BallDefault(const Document& table)
    : Ball(ReadRowPerKind(table["balls"], kBallTypeCount, ReadBall)),
      LogicBall(ReadOdds(table["rarityOdds"])),
      ElementIcons(ReadPictures(table["elementIcons"], kDamageTypeNames)),
      RarityFrames(ReadPictures(table["rarityFrames"], kRarityNames)) {}

const BallContainer& BallDefault::GetBall(BallType type) const {
  const auto index = static_cast<std::size_t>(type);
  // A negative value turns into a huge index in the cast, so it too falls back to row 1.
  return Ball[index < Ball.size() ? index : 1];
}

// Has no fallback as `GetBall` does, so a marker never shows another ball's name.
std::optional<InfoEventSelectItem> BallDefault::GetInfo(BallType type, bool fullDes) const {
  const auto index = static_cast<std::size_t>(type);
  if (index >= Ball.size()) return std::nullopt;
  const BallContainer& row = Ball[index];
  return InfoEventSelectItem{.Des = fullDes ? row.BallFullDes : row.ballName, .Title = row.Name};
}

const std::string& BallDefault::GetSprite(BallType type) const {
  const BallContainer& ball = GetBall(type);
  for (const BallVariant& variant : ball.Variants) {
    if (GameLink::Instance().holdsPowerup(variant.Powerup)) return variant.Sprite;
  }
  return ball.SpriteInGame;
}

const std::string& BallDefault::GetElementIcon(DamageType element) const {
  return ElementIcons.at(static_cast<std::size_t>(element));
}

const std::string& BallDefault::GetFrame(Rarity rarity) const {
  return RarityFrames.at(static_cast<std::size_t>(rarity));
}

// Each level beyond the first adds a fifth of the base: a base of 10 at level 6 gives 20. An entry
// that holds up to level 8 with a multiplier of 1.5 makes that 30.
int BallDefault::GetDamage(BallType type, int level) const {
  const BallContainer& ball = GetBall(type);
  const float gain = static_cast<float>(level - 1) * kGainPerLevel;
  float damage = (gain + 1.f) * static_cast<float>(ball.DamageBase);
  for (const BallSkillOnPassive& passive : ball.BallSkillOnPassive) {
    // Every entry that reaches the level multiplies, not just the nearest: with entries up to 4
    // and up to 8, level 3 takes both and level 6 only the second.
    if (passive.Level >= level) damage *= passive.XDamage;
  }
  return static_cast<int>(std::floor(damage));
}

int BallDefault::GetPieceToUpgrade(int currentLevel) {
  // The clamp keeps the index inside the array: level 0 costs 5 pieces like level 1, and level 11
  // and beyond cost 2000.
  return kUpgradePieces[std::clamp<int>(currentLevel, 1, kUpgradePieces.size()) - 1];
}

int BallDefault::GetCoinToUpgrade(int currentLevel) {
  // Level 1 takes 5 pieces and so 100 coins. Only the coins drop to 0 at the top; the piece count
  // does not.
  return currentLevel < BallValue::kMaxLevel ? GetPieceToUpgrade(currentLevel) * kCoinsPerPiece : 0;
}

}  // namespace vantor

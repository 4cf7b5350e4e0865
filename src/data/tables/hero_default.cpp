/*
 * Reads the hero table and works out a hero's stats and passive prices. Damage and HP grow in a
 * straight line from the base at level 1. The overloads without a level take it from the player's
 * live data and pass it to the ones with a level, so their results change as the hero is raised.
 */
#include "data/tables/hero_default.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/table_reading.h"

namespace vantor {
namespace {

// Caps the base and the gain alike, so that base plus gains fits an int up to level 2147.
constexpr int kMostStat = 1'000'000;
constexpr int kPassiveLevels = HeroesData::kMaxPassiveLevel;

/// The standard prices of the passive levels, by rarity.
constexpr std::array<std::array<int, kPassiveLevels>, kRarityNames.size()> kPassivePrices = {{
    {10, 30, 50, 100},  // Common
    {15, 40, 75, 150},  // Rare
    {0, 0, 0, 0},       // Epic
    {0, 0, 0, 0},       // Legend
}};

/// The prices are listed by level, from the first.
std::vector<LevelPassiveHeroData> ReadPassivePrices(const Document& list) {
  // The table gives bare prices, so each one's level comes from its place in the list, and
  // reordering them changes what a level costs.
  int level = 0;
  return ReadRows(list, kPassiveLevels, kPassiveLevels, [&level](const Document& price) {
    ++level;
    return LevelPassiveHeroData{std::to_string(level), level, ReadPositive(price)};
  });
}

HeroContainer ReadHero(const Document& row) {
  // One name yields all the pictures: for an art of "x", the icon is "x/icon". It also names the
  // model.
  const std::string art = row["art"].Text();
  // The fields must follow the order of their declaration in `HeroContainer`, as designated
  // initializers require.
  return {
      .Name = row["name"].Text(),
      .Type = ReadEnum<HeroType>(row["type"]),
      .Rarity = ReadEnum<Rarity>(row["rarity"]),
      .Hp = row["hp"].Int(1, kMostStat),
      .Damage = row["damage"].Int(1, kMostStat),
      .DamageLevelUp = row["damagePerLevel"].Int(0, kMostStat),
      .HPLevelUp = row["hpPerLevel"].Int(0, kMostStat),
      .UnlockQuantity = ReadPositive(row["piecesToUnlock"]),
      .SkillCountDown = ReadPositive(row["skillWaves"]),
      .DescriptionSkill = row["skill"].Text(),
      .DescriptionPassive_1 = row["passive1"].Text(),
      .DescriptionPassive_2 = row["passive2"].Text(),
      .DescriptionReborn = row["reborn"].Text(),
      .LevelPassiveHeroData = ReadPassivePrices(row["passivePrices"]),
      .SpriteHero = art,
      .SpriteIcon = art + "/icon",
      .SpriteCard = art + "/card",
      .SpriteSkill = art + "/skill",
      .SpritePassive_1 = art + "/passive-1",
      .SpritePassive_2 = art + "/passive-2",
      .SpriteReborn = art + "/reborn",
      .SpriteBtnSkill = art + "/skill-button",
      .Model = art,
      .IgnoreHero = row.Or("hidden", false),
  };
}

}  // namespace

const HeroDefault& DataConstants::HeroDefault() { return Load<vantor::HeroDefault>(); }

HeroDefault::HeroDefault(const Document& table)
    : Heroes(ReadRowPerKind(table["heroes"], kHeroCount, ReadHero)) {}

int HeroDefault::GetDamage(HeroType type) const {
  return GetDamage(type, DataDynamic::HeroesData().GetLevel(type));
}

// With 50 damage and 5 per level, level 4 gives 50 + 5 * 3 = 65. Level 0 would fall below the
// base, so levels start at 1.
int HeroDefault::GetDamage(HeroType type, int level) const {
  return GetHero(type).Damage + GetHero(type).DamageLevelUp * (level - 1);
}

int HeroDefault::GetHP(HeroType type) const {
  return GetHP(type, DataDynamic::HeroesData().GetLevel(type));
}

int HeroDefault::GetHP(HeroType type, int level) const {
  return GetHero(type).Hp + GetHero(type).HPLevelUp * (level - 1);
}

int HeroDefault::GetPricePassiveHero(HeroType type, int currentLevel) const {
  const auto& rows = GetHero(type).LevelPassiveHeroData;
  // Searches by level, not by position: level 0 finds the first price, and level 4 looks for a
  // fifth that is not there and gives 0.
  const auto next = std::ranges::find(rows, currentLevel + 1, &LevelPassiveHeroData::Level);
  return next == rows.end() ? 0 : next->Price;
}

void HeroDefault::SetDataPassive() {
  for (HeroContainer& hero : Heroes) {
    // The rarity's value is the row number, so the price rows must keep the order of the enum.
    const auto& prices = kPassivePrices.at(static_cast<std::size_t>(hero.Rarity));
    hero.LevelPassiveHeroData.clear();
    for (int level = 1; level <= kPassiveLevels; ++level) {
      hero.LevelPassiveHeroData.push_back({std::to_string(level), level, prices[level - 1]});
    }
  }
}

int HeroDefault::GetValueOnPercentage(int value, int level, float percent) {
  // Rounds down before multiplying, so that every level adds the same whole number: 55 with 10
  // percent gains 5, not 5.5, and stands at 65 on level 3.
  const float gain = std::floor(static_cast<float>(value) * percent / 100);
  return value + static_cast<int>(gain) * (level - 1);
}

}  // namespace vantor

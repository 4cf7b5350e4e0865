#include "data/tables/hero_default.h"

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/table_reading.h"

namespace vantor {
namespace {

constexpr int kMostStat = 1'000'000;

HeroContainer ReadHero(const Document& row) {
  constexpr int kPassiveLevels = HeroesData::kMaxPassiveLevel;
  const std::string art = row["art"].Text();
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
      .PassivePrices = ReadRows(row["passivePrices"], kPassiveLevels, kPassiveLevels, ReadPositive),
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
  const std::vector<int>& prices = GetHero(type).PassivePrices;
  return currentLevel >= 0 && currentLevel < std::ssize(prices) ? prices[currentLevel] : 0;
}

int HeroDefault::GetValueOnPercentage(int value, int level, float percent) {
  const float gain = std::floor(static_cast<float>(value) * percent / 100);
  return value + static_cast<int>(gain) * (level - 1);
}

}  // namespace vantor

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/kinds/hero_type.h"
#include "data/kinds/rarity.h"

namespace vantor {

class Document;

/// What one level of a hero's passive costs, in crystals.
struct LevelPassiveHeroData {
  std::string Des;
  int Level = 0;
  int Price = 0;

  bool operator==(const LevelPassiveHeroData&) const = default;
};

/// One playable hero.
struct HeroContainer {
  std::string Name;
  HeroType Type = HeroType::H1;
  vantor::Rarity Rarity = vantor::Rarity::Common;
  int Hp = 0;
  int Damage = 0;
  int DamageLevelUp = 0;
  int HPLevelUp = 0;
  int UnlockQuantity = 0;  ///< In hero pieces.
  int SkillCountDown = 0;  ///< In waves.
  std::string DescriptionSkill;
  std::string DescriptionPassive_1;
  std::string DescriptionPassive_2;
  std::string DescriptionReborn;
  std::vector<vantor::LevelPassiveHeroData> LevelPassiveHeroData;  ///< Either passive's prices.
  std::string SpriteHero;
  std::string SpriteIcon;
  std::string SpriteCard;
  std::string SpriteSkill;
  std::string SpritePassive_1;
  std::string SpritePassive_2;
  std::string SpriteReborn;
  std::string SpriteBtnSkill;
  std::string Model;        ///< The name of its rig.
  bool IgnoreHero = false;  ///< Hidden from the collection.
};

/// The hero table.
struct HeroDefault {
  static constexpr std::string_view kFile = "tables/heroes.json";

  explicit HeroDefault(const Document& table);

  std::vector<HeroContainer> Heroes;  ///< One per hero, in the order of HeroType.

  const HeroContainer& GetHero(HeroType type) const {
    return Heroes.at(static_cast<std::size_t>(type));
  }

  /// Without a level, at the one the player has raised the hero to.
  int GetDamage(HeroType type) const;
  int GetDamage(HeroType type, int level) const;
  int GetHP(HeroType type) const;
  int GetHP(HeroType type, int level) const;
  /// The value after a whole-number gain of that percentage at every level beyond the first.
  static int GetValueOnPercentage(int value, int level, float percent);
  /// The crystals for a passive's next level; 0 once it is at the highest.
  int GetPricePassiveHero(HeroType type, int currentLevel) const;

  /// A tool for making the price rows while the game is built; nothing in play calls it. Every
  /// hero gets the four levels' standard prices for its rarity, in place of the rows it had.
  void SetDataPassive();
};

}  // namespace vantor

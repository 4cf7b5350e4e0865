#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class Document;

/// What the bought abilities add up to for one run. The "subtract" sums are negative.
struct AbilityParameter {
  int HP = 0;
  int Damage = 0;
  int HealHp = 0;
  int HealHpOnSelectPowerup = 0;
  int SubtrackDamageBoss = 0;
  int EnemySubtrackDamgeNormal = 0;
  int EnemySubtrackDamageSkill = 0;
  int PowerupOnStart = 0;
  int LuckySpinOnStart = 0;
  int PercentX10AtkOnTouchEnemy = 0;
  int PercentDamage = 0;
  int PercentHp = 0;
  int PercentDamageTouchOnBoss = 0;
  int PercentDamageEnemyRow1 = 0;
  int PercentAddNormalBall = 0;
  int PercentAddParameterPlayer = 0;  ///< Raises both HP and damage; no node gives it.
};

/// What a family of nodes says and which sums it feeds.
struct AbilityKind;

/// One node of the ability tree.
struct AbilityItem {
  const AbilityKind* kind = nullptr;
  int Quatity = 0;  ///< Its number: an amount or a percentage, by kind.
  std::string Name;
  std::string Des;
  std::string Icon;
  int LevelUnlock = 1;
  int Price = 0;  ///< In coins, or in magic stones for a special node.
  bool IsSpecial = false;
  int index = 0;  ///< Its entry in AblityData::Data.

  bool IsUnlocked() const;
  /// Sets the saved flag, but never to true below the node's account level.
  void ForeUnlocked(bool state) const;
  /// The short label under its icon, such as "+20"; empty for the kinds that have none.
  std::string GetDescription() const;
  /// Adds its number to the sums, if it is bought.
  void Apply(AbilityParameter& sums) const;
};

/// The ability tree: a column bought with coins and one bought with magic stones, each in order.
struct AbilityDefault {
  static constexpr std::string_view kFile = "tables/abilities.json";

  explicit AbilityDefault(const Document& table);

  std::vector<AbilityItem> NormalAbility;
  std::vector<AbilityItem> SpecialAbility;

  /// The bonuses of every node that the player has bought.
  AbilityParameter ApplyData() const;
};

}  // namespace vantor

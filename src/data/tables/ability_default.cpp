/*
 * Builds the two columns of the ability tree from the table and adds up the bought nodes for a
 * run. Each row names a kind, whose entry in `kKinds` gives the texts, the icon and the sums that
 * `Apply` adds to. Whether a node is bought is not held here but in the player's saved data, under
 * the node's index. Moving or inserting rows therefore changes which saved flag a node answers to.
 */
#include "data/tables/ability_default.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/table_reading.h"

namespace vantor {

// `text` is the long description and `label` the short one, and {0} in either stands for the
// node's number. A null sum is skipped when the bonuses are added up.
struct AbilityKind {
  std::string_view name;
  std::string_view icon;
  std::string_view text;
  std::string_view label;
  int AbilityParameter::*sum = nullptr;
  int AbilityParameter::*secondSum = nullptr;

  // The name's prefix alone decides the sign: a kind that begins this way must have a negative
  // amount in the table, and the others a positive one.
  bool Lessens() const { return name.starts_with("Decrease"); }
};

namespace {

using Sums = AbilityParameter;

// Nodes keep pointers to these entries, so the array must outlive them, as a namespace constant
// does. Different kinds may feed the same sum.
constexpr AbilityKind kKinds[] = {
    {"IncreaseHP", "hp", "HP +{0}", "+{0}", &Sums::HP},
    {"IncreaseHPSpecial", "hp_percent", "HP +{0}%", "", &Sums::PercentHp},
    {"IncreaseAttack", "attack", "DMG +{0}", "+{0}", &Sums::Damage},
    {"IncreaseAttackSpecial", "attack_percent", "DMG +{0}%", "", &Sums::PercentDamage},
    {"IncreaseSPAttack", "ball_attack", "DMG +{0}", "+{0}", &Sums::Damage},
    {"IncreaseSPAttackSpecial", "ball_attack_percent", "DMG +{0}%", "", &Sums::PercentDamage},
    {"IncreaseStatsPlayer", "hero_stats", "HP and DMG +{0}%", "", &Sums::PercentHp,
     &Sums::PercentDamage},
    {"HealHPFromHealHP", "better_healing", "+{0} HP when healing HP", "+{0}", &Sums::HealHp},
    {"HealHPFromPowerup", "heal_on_powerup", "Heal {0} HP when active 1 powerup", "+{0}",
     &Sums::HealHpOnSelectPowerup},
    {"DecreaseBossAttack", "boss_guard", "Decrease {0} DMG when boss attack", "{0}",
     &Sums::SubtrackDamageBoss},
    {"DecreaseEnemyAttack", "melee_guard", "Decrease {0} DMG when enemy close attack", "{0}",
     &Sums::EnemySubtrackDamgeNormal},
    {"DecreaseEnemySkill", "ranged_guard", "Decrease {0} DMG when enemy ranged attack", "{0}",
     &Sums::EnemySubtrackDamageSkill},
    {"PowerupOnStart", "starting_powerup", "Add {0} powerup when starting game", "",
     &Sums::PowerupOnStart},
    {"LuckySpinOnStart", "lucky_spin", "Receive more coins from Lucky spin", "",
     &Sums::LuckySpinOnStart},
    {"TakeDamageForBoss", "boss_damage", "+{0}% DMG when hitting boss", "",
     &Sums::PercentDamageTouchOnBoss},
    {"TakeDamageForEnemy", "crushing_hit", "Have {0}% chance to cause 1000% DMG when hitting enemy",
     "", &Sums::PercentX10AtkOnTouchEnemy},
    {"EnemyInLastRow", "row_damage", "+{0}% DMG when enemy in row 1", "",
     &Sums::PercentDamageEnemyRow1},
    {"AddMoreBallItem", "extra_ball", "Have {0}% chance to +1 ball when collecting normal ball", "",
     &Sums::PercentAddNormalBall},
    {"SuperLucky", "super_lucky",
     "Have {0}% chance to change normal ball to random special ball when collecting a normal ball",
     ""},
};

constexpr int kMostAmount = 100'000;

AbilityItem ReadNode(const Document& row, const Document& names) {
  const auto* kind = std::ranges::find(kKinds, row["kind"].Text(), &AbilityKind::name);
  row["kind"].Require(kind != std::end(kKinds), "no such kind of ability");
  AbilityItem node;
  node.kind = kind;
  node.Quatity =
      kind->Lessens() ? row["amount"].Int(-kMostAmount, -1) : row["amount"].Int(1, kMostAmount);
  node.Name = names[kind->name].Text();
  // The text already says "Decrease", so the sign is dropped here: an amount of -5 reads "Decrease
  // 5 DMG", while the short label keeps it and shows "-5".
  node.Des = fmt::format(fmt::runtime(kind->text), std::abs(node.Quatity));
  node.Icon = fmt::format("abilities/{}", kind->icon);
  node.LevelUnlock = ReadPositive(row["level"]);
  node.Price = ReadPositive(row["price"]);
  return node;
}

std::vector<AbilityItem> ReadColumn(const Document& table, bool special, int firstIndex) {
  int index = firstIndex;
  int level = 1;
  return ReadRows(table[special ? "special" : "normal"], [&](const Document& row) {
    AbilityItem node = ReadNode(row, table["names"]);
    // Equal neighbours pass: levels 1, 3, 3, 5 are accepted, but 3 followed by 2 is refused.
    row.Require(node.LevelUnlock >= level, "levels must not fall along a column");
    level = node.LevelUnlock;
    node.IsSpecial = special;
    node.index = index++;
    return node;
  });
}

}  // namespace

const AbilityDefault& DataConstants::AbilityData() { return Load<AbilityDefault>(); }

bool AbilityItem::IsUnlocked() const { return DataDynamic::AblityData().Data.at(index).IsUnlocked; }

// Asking for true below the level passes false on; it does not leave the flag as it was.
void AbilityItem::ForeUnlocked(bool state) const {
  const bool reached = DataDynamic::PlayerData().Level >= LevelUnlock;
  DataDynamic::AblityData().Data.at(index).SetUnlock(state && reached);
}

std::string AbilityItem::GetDescription() const {
  return fmt::format(fmt::runtime(kind->label), Quatity);
}

void AbilityItem::Apply(AbilityParameter& sums) const {
  if (!IsUnlocked()) return;
  if (kind->sum) sums.*kind->sum += Quatity;
  if (kind->secondSum) sums.*kind->secondSum += Quatity;
}

// The special nodes go on counting where the normal ones end: after normal indices 0 to 29 they
// start at 30. This reads `NormalAbility`, so that member must stay declared before
// `SpecialAbility` and must not be empty.
AbilityDefault::AbilityDefault(const Document& table)
    : NormalAbility(ReadColumn(table, false, 0)),
      SpecialAbility(ReadColumn(table, true, NormalAbility.back().index + 1)) {}

// The sums start from zero and the flags are read anew on each call, so a purchase counts from the
// next call on.
AbilityParameter AbilityDefault::ApplyData() const {
  AbilityParameter sums;
  for (const AbilityItem& node : NormalAbility) node.Apply(sums);
  for (const AbilityItem& node : SpecialAbility) node.Apply(sums);
  return sums;
}

}  // namespace vantor

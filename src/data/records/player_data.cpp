/*
 * Turns EXP into levels, and levels into rewards, tasks and offers. CheckPassEXP and LevelUpgrade
 * call each other until the EXP left is below the next requirement, so one grant can bring several
 * levels. AddEXP pays nothing for them; AddRewardEXP compares the level before and after and pays
 * for each one gained.
 */
#include "data/records/player_data.h"

#include <algorithm>
#include <limits>

#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "data/saturate.h"
#include "platform/log.h"

namespace vantor {
namespace {

constexpr int kSuperPackLevelStep = 5;

float ExpSteepness(int level) {
  if (level <= 40) return 1.f;
  if (level <= 60) return 1.1f;
  if (level <= 80) return 1.2f;
  return 1.3f;
}

}  // namespace

// At level 10 this gives 50 * 100 + 1000 = 6000. The comparison in float keeps the cast within
// int; larger needs become the int maximum.
int PlayerData::GetMaxEXP(int level) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const auto growth = static_cast<float>(50.0 * level * level);
  const float need = ExpSteepness(level) * growth + 1000.f;
  return need < static_cast<float>(kMost) ? static_cast<int>(need) : kMost;
}

float PlayerData::GetProgressLevel() const {
  return std::min(1.f, static_cast<float>(Exp) / static_cast<float>(GetMaxEXP()));
}

int PlayerData::GetRewardCoin(int level) { return level >= 20 && level <= 39 ? 3000 : 2000; }

// Levels 10, 20 and 30 pay 100, 150 and 200; integer division gives the rest of each ten the same.
int PlayerData::GetRewardGem(int level) {
  return level >= 10 && level <= 39 ? 50 + 50 * (level / 10) : 50;
}

void PlayerData::AddEXP(int quantity) {
  Exp = SaturatingAdd(Exp, quantity);
  CheckPassEXP();
  RefreshHomeIfShown();
}

void PlayerData::AddRewardEXP(int quantity) {
  const int before = Level;
  AddEXP(quantity);
  for (int level = Level; level > before; --level) {
    DataDynamic::StoreData().AddCoins(GetRewardCoin(level));
    DataDynamic::StoreData().AddGems(GetRewardGem(level));
  }
}

void PlayerData::CheckPassEXP() {
  const int need = GetMaxEXP();
  Log::Warning("CheckPassEXP: {}", need);
  if (Exp < need) return;
  // Taken off before LevelUpgrade, whose nested check would otherwise count it again: 2100 EXP at
  // level 0 pays 1000, then 1050, leaving 50 at level 2.
  Exp -= need;
  LevelUpgrade(1);
  Announce(StateChange::AccountLevelUp);
}

void PlayerData::LevelUpgrade(int amount) {
  Level = SaturatingAdd(Level, amount);
  if (amount <= 0) return;
  ReportTask(TypeMission::RL, Level);
  // Further levels are gained first, so the offers below only ever see the final one.
  CheckPassEXP();
  PacksData& packs = DataDynamic::PacksData();
  if (Level % kSuperPackLevelStep == 0) packs.SuperPackData.Offer();
  packs.GrowthFundData.UpdateHaveNoti(Level);
}

void PlayerData::SetLevel(int level) { LevelUpgrade(Saturate(std::int64_t{level} - Level)); }

void PlayerData::SetDamage(int damage) {
  if (damage >= 0) Damage = damage;
}

void PlayerData::SetHP(int hp) {
  if (hp >= 0) Hp = hp;
}

}  // namespace vantor

/*
 * Works out an enemy's HP and damage from the tables and answers what the rest of a fight asks
 * about them. GetData has to run first: it scales the table values by zone and, for HP, by wave,
 * then lets special cases replace them. Hits and healing afterwards change only the current HP,
 * while HpDefault stays as the measure for the HP bar, weakness and rage. The damage of a blow is
 * worked out afresh on each request, so changes in abilities and HP count at once.
 */
#include "enemies/enemy_model.h"

#include <numeric>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/turns/wave_view.h"
#include "board/damage/damage_factory.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/zone_data.h"
#include "foundations/events/event_dispatcher.h"
#include "powerups/abilities/ability_hub.h"

namespace vantor {
namespace {

/// The length of zone that the first HP curve is for.
constexpr int kShortZoneWaves = 40;
/// The waves whose HP the daily modes use throughout.
constexpr int kGoldMinerWave = 15;
constexpr int kPieceTrialWave = 29;

constexpr int kTutorialDamage = 10;
constexpr int kTutorialBossHp = 5000;

constexpr int kWeakPercent = 25;
constexpr int kProvokedBossPercent = 10;
constexpr int kBoarRageFactor = 4;
constexpr int kMinotaurRageFactor = 6;
constexpr int kNearlyDeadPercent = 15;

// Stays at 100 up to wave 4, then grows by 100 a wave, so wave 5 gives 200, and stops at 700 from
// wave 10.
int TutorialHp(int wave) { return std::clamp(100 * (wave - 3), 100, 700); }

// Outside the normal mode the current wave has no influence: the zone comes from the player's
// progress and the wave is fixed for each mode.
int ScaledHp(int tableHp, int wave) {
  const ZoneState& progress = DataDynamic::ZoneData();
  if (Manager().ModeNormal()) return EnemyModel::HpCaculater(progress.Zone, wave, tableHp);
  return EnemyModel::HpCaculater(std::max(progress.ZoneUnlocked - 1, 0),
                                 Manager().ModeGordMiner() ? kGoldMinerWave : kPieceTrialWave,
                                 tableHp);
}

int ScaledDamage(int tableDamage) {
  const ZoneState& progress = DataDynamic::ZoneData();
  return EnemyModel::DamageCalculater(
      Manager().ModeNormal() ? progress.Zone : progress.ZoneUnlocked, tableDamage);
}

int RageFactor(EnemyDefine kind) {
  if (kind == EnemyDefine::U_11) return kBoarRageFactor;
  return kind == EnemyDefine::Boss_11 ? kMinotaurRageFactor : 1;
}

}  // namespace

const EnemyBaseInfor& EnemyModel::Row() const {
  return DataConstants::EnemyData().GetEnemyInfo(type);
}

// The order decides who wins: table values first, then the tutorial, then Boss_1, and last an hp
// given by the caller. That last one replaces only the HP and leaves the damage as it was.
void EnemyModel::GetData(int hp) {
  const int wave = Level().waveView->Model().wave;
  data.Hp = data.HpDefault = ScaledHp(Row().HP, wave);
  damage = ScaledDamage(Row().Damage);
  ignoreDamage = false;

  // The first battle is gentle whatever the tables say.
  if (!DataDynamic::TutorialData().CheckTusCompleted(0)) {
    data.Hp = TutorialHp(wave);
    damage = kTutorialDamage;
  }
  if (type == EnemyDefine::Boss_1) {
    data.Hp = data.HpDefault = kTutorialBossHp;
    damage = kTutorialDamage;
  }
  if (hp > 0) data.Hp = data.HpDefault = hp;
}

void EnemyModel::AddHps(int hp) {
  if (Switches().ignoreDamagePlayer) return;
  // The saturating sum keeps a huge heal from overflowing before it is capped at HpDefault.
  data.Hp = std::min(SaturatingAdd(data.Hp, hp), data.HpDefault);
}

// Despite its name this takes the hit first, then tells whether it was fatal.
bool EnemyModel::Death(int hp) {
  data.Hp = AddToCount(data.Hp, -hp);
  return Died();
}

void EnemyModel::DispatchPercentHp() const {
  Bus().Dispatch(EventKey::BossHpInfo{DamageFactory::Truncate(GetProgessHp() * 100)});
}

int EnemyModel::HpCaculater(int zone, int wave, int tableHp) {
  const ZoneData& zones = DataConstants::ZoneData();
  const Zone& row = zones.GetZone(zone);
  const std::vector<int>& curve = zones.ZoneInfo[row.MaxWave == kShortZoneWaves ? 0 : 1].Values;
  // HP grows with the sum of the curve up to this wave. If the curve starts 1, 2, 3, wave 3 sums
  // to 6, and a table HP of 10 with a multiplier of 1.5 gives 90. Waves beyond the curve all get
  // the same HP.
  const int waves = std::min(std::max(wave, 1), static_cast<int>(curve.size()) - 1);
  const auto sum = std::accumulate(curve.begin(), curve.begin() + waves, std::int64_t{0});
  return DamageFactory::Truncate(row.ZoneMultiply * static_cast<float>(tableHp) *
                                 static_cast<float>(sum));
}

int EnemyModel::DamageCalculater(int zone, int tableDamage) {
  return DamageFactory::Truncate(DataConstants::ZoneData().GetZone(zone).ZoneMultiply *
                                 static_cast<float>(tableDamage));
}

bool EnemyModel::HpLowPercent(int percent) const {
  return data.Hp <= DamageFactory::Percent(data.HpDefault, percent);
}

bool EnemyModel::B7CheckLowerPercent(int hitDamage) const {
  // The share is of the HP left now, not of the maximum. At 200 HP a hit of 170 leaves 30, exactly
  // 15%, and counts. The wider type keeps a very large hit from overflowing.
  return std::int64_t{data.Hp} - hitDamage <= DamageFactory::Percent(data.Hp, kNearlyDeadPercent);
}

float EnemyModel::GetProgessHp() const {
  // The lower bound of 1 avoids dividing by zero before any HP is set.
  return static_cast<float>(data.Hp) / static_cast<float>(std::max(data.HpDefault, 1));
}

int EnemyModel::GetDamage(bool weakened) const {
  const AbilityParameter& abilities = Level().abilityHub->abilityParameter;
  // The ability values are added, so they must be negative to soften a blow. A U_11 with damage
  // 100 and a value of -20 comes to 80, weakened to 60, and below half its HP strikes for 240.
  // Weakness is taken before the rage factor, which is 1 for most kinds.
  int total = SaturatingAdd(
      damage, IsBoss() ? abilities.SubtrackDamageBoss : abilities.EnemySubtrackDamgeNormal);
  if (IsBoss() && abilities.PercentDamageTouchOnBoss > 0) {
    total = SaturatingAdd(total, DamageFactory::Percent(damage, kProvokedBossPercent));
  }
  if (weakened) total -= DamageFactory::Percent(total, kWeakPercent);
  return data.Hp < data.HpDefault / 2 ? DamageFactory::Times(total, RageFactor(type)) : total;
}

}  // namespace vantor

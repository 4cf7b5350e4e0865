/*
 * Calls every table's accessor once and ignores the result, because a table is read and checked
 * the first time its accessor runs.
 */
#include "data/data_constants.h"

namespace vantor {

void DataConstants::LoadAll() {
  BallData();
  BallCalculator();
  HeroDefault();
  AbilityData();
  ZoneData();
  WaveCalculator();
  MapContainer();
  WaveRewardData();
  IapData();
  GrowthFundData();
  DailyTaskData();
  Pack7DaysData();
  BeginnerMissionDefault();
  SeasonPassDefault();
  SpinPrizeData();
  EnemyData();
  EnemyInfo();
  DamageColorData();
  PowerupData();
  PowerupBinding();
  PowerupCalculator();
}

}  // namespace vantor

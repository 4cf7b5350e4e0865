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
<<<<<<< Updated upstream
  DamageColorData();
=======
  PowerupData();
  PowerupBinding();
  PowerupCalculator();
>>>>>>> Stashed changes
}

}  // namespace vantor

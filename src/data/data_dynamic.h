#pragma once

#include "data/game_data.h"

namespace vantor {

/// The way to the live player state. Every subsystem changes the records in place; nothing is saved
/// at the moment of change. The state belongs to the running engine and starts as a new player's.
class DataDynamic {
 public:
  static vantor::GameData& GameData();

  static vantor::DataSetting& DataSetting() { return GameData().SettingData; }
  static ZoneState& ZoneData() { return GameData().ZoneState; }
  static vantor::PlayerData& PlayerData() { return GameData().PlayerData; }
  static vantor::StoreData& StoreData() { return GameData().StoreData; }
  static vantor::StaminaData& StaminaData() { return GameData().StaminaData; }
  static vantor::AblityData& AblityData() { return GameData().AblityData; }
  static Iap& IapData() { return GameData().IapData; }
  static vantor::WaveReward& WaveReward() { return GameData().WaveReward; }
  static vantor::NewDay& NewDay() { return GameData().NewDayData; }
  static vantor::TutorialData& TutorialData() { return GameData().TutorialData; }
  static vantor::BallData& BallData() { return GameData().BallData; }
  static vantor::PacksData& PacksData() { return GameData().PacksData; }
  static vantor::SeasonPassData& SeasonPassData() { return PacksData().SeasonPassData; }
  static vantor::HeroesData& HeroesData() { return GameData().HeroesData; }
  static vantor::DailyModeData& DailyModeData() { return GameData().DailyModeData; }

  /// Makes the live state a new player's again, in place. Today's time packs and the offline
  /// earnings stay as they are.
  static void FillDataDefault();
};

}  // namespace vantor

#pragma once

#include "data/packs/packs_data.h"
#include "data/records/ablity_data.h"
#include "data/records/ball_data.h"
#include "data/records/daily_mode_data.h"
#include "data/records/data_setting.h"
#include "data/records/heroes_data.h"
#include "data/records/new_day.h"
#include "data/records/player_data.h"
#include "data/records/stamina_data.h"
#include "data/records/store_data.h"
#include "data/records/tutorial_data.h"
#include "data/records/wave_reward.h"
#include "data/records/zone_state.h"

namespace vantor {

/// Everything the game remembers about a player, in the order in which it is saved.
struct GameData {
  DataSetting SettingData;
  vantor::ZoneState ZoneState;
  vantor::PlayerData PlayerData;
  vantor::StoreData StoreData;
  vantor::StaminaData StaminaData;
  vantor::AblityData AblityData;
  Iap IapData;
  vantor::WaveReward WaveReward;
  NewDay NewDayData;
  vantor::TutorialData TutorialData;
  vantor::BallData BallData;
  vantor::PacksData PacksData;
  vantor::HeroesData HeroesData;
  vantor::DailyModeData DailyModeData;
};

/// The state of a new player. Its lists are generated from the tables and fix the shape of every
/// load, since a saved entry is only ever read into one that exists.
GameData MakeNewPlayer();

}  // namespace vantor

/*
 * Builds the state of a new player from the tables in DataConstants, which must be available
 * before the call. Helpers make the longer sections, and MakeNewPlayer fills in the rest; a field
 * it does not set keeps the default of its own type.
 */
#include "data/game_data.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/tables/ability_default.h"
#include "data/tables/hero_default.h"
#include "data/tables/iap_container.h"

namespace vantor {
namespace {

AblityData LockedAbilities() {
  const AbilityDefault& table = DataConstants::AbilityData();
  AblityData abilities;
  // Numbers start at 1: with three normal abilities the entries are NA1, NA2 and NA3, followed by
  // SA1 and onwards.
  const auto append = [&](std::string_view prefix, std::size_t count) {
    for (std::size_t i = 1; i <= count; ++i) {
      abilities.Data.push_back({.des = fmt::format("{}{}", prefix, i)});
    }
  };
  append("NA", table.NormalAbility.size());
  append("SA", table.SpecialAbility.size());
  return abilities;
}

BallData StartingBalls() {
  BallData balls;
  for (int i = 0; i < kBallTypeCount; ++i)
    balls.Balls.push_back({.Type = static_cast<BallType>(i)});
  // Runs after the loop above, because GetBall can only unlock an entry that is already in the
  // list.
  for (BallType type : kStartingBallSet) balls.GetBall(type)->Status = Status::Unlocked;
  return balls;
}

HeroesData StartingHeroes() {
  HeroesData heroes;
  for (const HeroContainer& row : DataConstants::HeroDefault().Heroes) {
    heroes.Infos.push_back({.Name = row.Name, .Type = row.Type});
  }
  // The result is used without a check, so the hero table must have a row for H1.
  heroes.GetInfo(HeroType::H1)->Status = Status::Unlocked;
  return heroes;
}

PacksData UntouchedPacks() {
  PacksData packs;
  packs.GrowthFundData.ResetData();
  packs.DailyTaskData.ResetData();
  packs.Pack7DaysData.ResetData();
  packs.BeginnerMisionData.SetNewData();
  packs.SeasonPassData.ResetData();
  return packs;
}

}  // namespace

GameData MakeNewPlayer() {
  const IapContainer& offers = DataConstants::IapData();
  const HeroContainer& firstHero = DataConstants::HeroDefault().GetHero(HeroType::H1);

  GameData data;
  data.SettingData.Music = data.SettingData.Sound = data.SettingData.Vibrate = true;
  data.ZoneState.Zone = data.ZoneState.ZoneUnlocked = 1;
  data.PlayerData = {.Hp = firstHero.Hp, .Damage = firstHero.Damage, .Level = 1};
  data.StoreData.LimitedPacks.assign(offers.IapLangerPack.size(), false);
  // Starts full, at the maximum that StaminaData sets by default.
  data.StaminaData.Quantity = data.StaminaData.MaxStamina;
  data.AblityData = LockedAbilities();
  data.IapData.GemsX2FistPurchase.assign(offers.IapGems.size(), true);
  data.TutorialData.FillData();
  data.BallData = StartingBalls();
  data.PacksData = UntouchedPacks();
  data.HeroesData = StartingHeroes();
  data.DailyModeData.ResetData();
  return data;
}

}  // namespace vantor

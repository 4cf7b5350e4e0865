/*
 * Checks the game's tables for figures that cannot work together. Most gives a ceiling for each
 * kind of task, worked out from the other tables and a new account, and the first test holds every
 * target against it. The other two compare neighbouring zones and add up the first hero's HP.
 */
#include <algorithm>
#include <climits>

#include "data/state_fixture.h"
#include "data/tables/ability_default.h"
#include "data/tables/hero_default.h"
#include "data/tables/task_tables.h"
#include "data/tables/zone_data.h"

namespace vantor {
namespace {

constexpr int kWeekDays = 7;

class Balance : public StateFixture {
 protected:
  /// The highest count of an action that a new account can reach within that many days.
  std::ptrdiff_t Most(TypeMission action, int days) const {
    using enum TypeMission;
    const AbilityDefault& tree = DataConstants::AbilityData();
    const auto heroes = std::ssize(state.HeroesData.Infos);
    switch (action) {
      case LI:
        return days;
      case CAT:
        // One fewer than the tasks of a day: with 6 daily tasks, a week gives 7 * 5 = 35.
        return days * (std::ssize(DataConstants::DailyTaskData().DailyTasks) - 1);
      case BGL:
        return BallValue::kMaxLevel;
      case UNA:
        return std::ssize(tree.NormalAbility);
      case USA:
        return std::ssize(tree.SpecialAbility);
      case GNB:
        return std::ssize(state.BallData.GetBalls(Status::Lock));
      case GNH:
        return heroes - 1;
      case UAH:
        // Counts the steps between levels, so a hero who starts at level 1 has one fewer than
        // kMaxLevel.
        return heroes * (HeroesData::kMaxLevel - 1);
      case UHP:
        return heroes * 2 * HeroesData::kMaxPassiveLevel;
      default:
        // An action without a known ceiling lets any int target pass.
        return INT_MAX;
    }
  }
};

TEST_F(Balance, NoTaskAsksForMoreThanThereIs) {
  for (const DailyTaskInfo& task : DataConstants::DailyTaskData().DailyTasks) {
    EXPECT_LE(task.TargetAmount, Most(task.Type, 1)) << task.Des;
  }
  for (const Task7DayInfo& day : DataConstants::Pack7DaysData().List7Days) {
    for (const TaskDailyInfo& task : day.TaskDaily) {
      EXPECT_LE(task.Target, Most(task.Type, kWeekDays)) << task.Des;
    }
  }
  for (const auto& mission : DataConstants::BeginnerMissionDefault().BeginnerMissions) {
    EXPECT_LE(mission.TargetAmount, Most(mission.Type, 4 * kWeekDays)) << mission.Des;
  }
}

TEST_F(Balance, EachZoneIsHarderAndRicherThanTheLast) {
  const ZoneData& zones = DataConstants::ZoneData();
  // Starts at 2 because each zone is compared with the one before it.
  for (int zone = 2; zone <= zones.ZoneLimit(); ++zone) {
    EXPECT_GT(zones.GetZone(zone).ZoneMultiply, zones.GetZone(zone - 1).ZoneMultiply) << zone;
    EXPECT_GT(zones.GetZone(zone).UnitItems.Coin, zones.GetZone(zone - 1).UnitItems.Coin) << zone;
  }
}

// From 1000 on the hero's label reads "1K", and no longer shows a hit.
TEST_F(Balance, TheFirstHeroStaysUnderAThousandHpThroughTheCampaign) {
  constexpr int kLevelAtTheLastZone = 38;
  const AbilityDefault& tree = DataConstants::AbilityData();
  state.PlayerData.Level = kLevelAtTheLastZone;
  for (const AbilityItem& node : tree.NormalAbility) node.ForeUnlocked(true);
  for (const AbilityItem& node : tree.SpecialAbility) node.ForeUnlocked(true);
  const int hp = DataConstants::HeroDefault().GetHP(HeroType::H1, kLevelAtTheLastZone);
  // The percentage applies to the hero's own HP and the flat bonus comes on top: 400 HP with 25
  // percent and 50 flat would make 550.
  EXPECT_LT(hp + hp * tree.ApplyData().PercentHp / 100 + tree.ApplyData().HP, 1000);
}

}  // namespace
}  // namespace vantor

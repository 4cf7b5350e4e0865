/*
 * Wins the zones in order, starting from the one the player has unlocked, and then, unless a last
 * zone was set, plays on day by day until nothing is left to collect. Errands come before the
 * battles, and when stamina or time runs out the game is quit, the clock moved on and the game
 * booted again. Campaign and daily battles both pass through Fight, which notes the enemy kinds
 * met and returns home.
 */
#include "playtest/career/career.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <ostream>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/zone_data.h"
#include "engine/time.h"
#include "home/campaign/ui_dally_mode.h"
#include "playtest/career/errands.h"
#include "playtest/driver.h"

namespace vantor {
namespace {

/// The hours at which the player picks the game up; the last is the next day's first.
constexpr int kSittingHours[] = {8, 19, 24 + 8};
/// No battle is begun later than this into a sitting.
constexpr double kSittingSeconds = 45 * 60;
// Counted from the start of the career, so the days spent on the campaign use it up too.
constexpr int kMostDays = 60;
constexpr GameMode kDailyModes[] = {GameMode::GoldMiner, GameMode::Piecetrial};

bool CanPlayOn() {
  // RealNow is compared with the limit directly, so it has to count from the boot that opened the
  // sitting. The limit is 2700 seconds, and a battle begun just before it is still played to its
  // end.
  return DataDynamic::StaminaData().CanPlayGame() && Time::RealNow() < kSittingSeconds;
}

int AbilitiesOwned() {
  return static_cast<int>(std::ranges::count_if(DataDynamic::AblityData().Data,
                                                [](const auto& node) { return node.IsUnlocked; }));
}

}  // namespace

// The aim takes its seed from the driver's platform options, so the same seed gives the same
// strays.
Career::Career(Driver& driver, const CareerOptions& options, std::ostream& out)
    : driver(driver),
      options(options),
      out(out),
      fighter(driver, options.aim, driver.options.platform.seed),
      hand(driver) {}

bool Career::Play() {
  if (!driver.IsRunning()) driver.Boot();
  driver.UntilLoaded();
  hand.ClearScreen();
  const int lastZone = options.lastZone.value_or(DataConstants::ZoneData().ZoneLimit());
  for (int zone = DataDynamic::ZoneData().ZoneUnlocked; zone <= lastZone; ++zone) {
    if (!WinZone(zone)) return false;
  }
  // What counts is whether a last zone was given, not its number; with one, the collection is not
  // looked at.
  return options.lastZone || CompleteCollection();
}

bool Career::WinZone(int zone) {
  // The reference stays valid because nothing is added to zones until this method is done.
  ZoneReport& report = zones.emplace_back(ZoneReport{zone});
  do {
    // One attempt is always made before the check, as IsWon reads the last attempt and needs there
    // to be one.
    report.attempts.push_back(FightInCampaign());
  } while (!report.IsWon() && std::ssize(report.attempts) < kMostAttempts);
  Print(report);
  return report.IsWon();
}

BattleReport Career::FightInCampaign() {
  // A new player begins in a battle, and a tutorial starts the second.
  if (IsBattleOver()) {
    GetReady();
    driver.Tap("Play");
  }
  return Fight();
}

BattleReport Career::Fight() {
  BattleReport battle = fighter.Fight();
  kindsMet.insert(battle.kindsMet.begin(), battle.kindsMet.end());
  hand.ClearScreen();
  return battle;
}

void Career::GetReady() {
  // The errands run at least once and again after each rest, and only then is CanPlayOn asked,
  // since they take time from the sitting themselves.
  for (RunErrands(); !CanPlayOn(); RunErrands()) RestUntilNextSitting();
}

void Career::RunErrands() {
  if (options.neverUpgrades) return;
  ClaimWhatIsDue(hand);
  GrowCollection(hand);
  BuyUpgrades(hand);
  // The set keeps a task that was claimed on an earlier day, and meeting the same row again adds
  // nothing. With neverUpgrades this is not reached and the set stays empty.
  for (const TaskProgress& task : DataDynamic::PacksData().DailyTaskData.ListDailyTask) {
    if (task.IsClaimed) dailyTasksDone.insert(task.IndexOfTask);
  }
}

void Career::RestUntilNextSitting() {
  const Ticks sinceMidnight = game_time::Now() % kTicksPerDay;
  // Finds the first sitting strictly later than now: at 10:00 it is 19, a shift of 9 hours; at
  // 20:00 it is 32, a shift of 12 hours to 8:00 the next day. The last entry is past any time of
  // day, so the search cannot come back empty.
  const int hour = *std::ranges::find_if(
      kSittingHours, [&](int sitting) { return sitting * kTicksPerHour > sinceMidnight; });
  // The clock moves while the game is down, so the next boot already sees the new hour.
  driver.Quit();
  driver.ShiftClock(hour * kTicksPerHour - sinceMidnight);
  driver.Boot();
  driver.UntilLoaded();
  hand.ClearScreen();
}

void Career::PlayDailyMode(GameMode mode) {
  hand.Use("DailyModes");
  driver.Tap(fmt::format("Play{}", NameOf(mode)));
  const BattleReport battle = Fight();
  // A lost mode is not noted, so it is tried again in a later sitting.
  if (battle.won) dailyModesWon.insert(mode);
  out << fmt::format("{}: {} in {} turns, lowest HP {}%\n", NameOf(mode),
                     battle.won ? "won" : "lost", battle.turns, battle.lowestHpPercent);
}

bool Career::CompleteCollection() {
  out << "after the campaign: " << WhatIsLeft() << '\n';
  while (!WhatIsLeft().empty() && Day() < kMostDays) {
    RestUntilNextSitting();
    RunErrands();
    for (const GameMode mode : kDailyModes) {
      if (dailyModesWon.contains(mode) || !UiDallyMode::IsOpenToday(mode)) continue;
      // Asked before each battle, because the one before may have used up the stamina or the time.
      if (CanPlayOn()) PlayDailyMode(mode);
    }
    if (CanPlayOn()) FightInCampaign();
  }
  const std::string left = WhatIsLeft();
  out << fmt::format("day {}: {}\n", Day(), left.empty() ? "nothing is left to get" : left);
  return left.empty();
}

std::string Career::WhatIsLeft() const {
  std::vector<std::string> left;
  // Takes counts of any integer type, and leaves out what is finished, so that a complete
  // collection gives an empty string.
  const auto note = [&](auto count, std::string_view what) {
    if (count > 0) left.push_back(fmt::format("{} {}", count, what));
  };
  note(kEnemyKindCount - std::ssize(kindsMet), "enemy kinds unmet");
  note(DataDynamic::BallData().GetBalls(Status::Lock).size(), "balls locked");
  note(std::ranges::count(DataDynamic::HeroesData().Infos, Status::Lock, &HeroesData::Info::Status),
       "heroes locked");
  note(std::ssize(kDailyModes) - std::ssize(dailyModesWon), "daily modes not won");

  const PacksData& packs = DataDynamic::PacksData();
  note(packs.DailyTaskData.ListDailyTask.size() - dailyTasksDone.size(), "daily tasks never done");
  note(std::ranges::count(packs.BeginnerMisionData.MissionData, false,
                          &BeginnerMissionItemData::IsClaimed),
       "missions open");
  for (int day = 1; const Task7DaysData& tasks : packs.Pack7DaysData.TaskData) {
    note(std::ranges::count(tasks.TaskDailyData, false, &TaskProgress::IsClaimed),
         fmt::format("tasks of day {} open", day++));
  }
  return fmt::format("{}", fmt::join(left, ", "));
}

int Career::Day() const {
  // Each time is cut to whole days before subtracting, so the day changes at midnight: for a start
  // at 20:00, 8:00 the next morning is day 2.
  return static_cast<int>(game_time::Now() / kTicksPerDay - driver.options.date / kTicksPerDay) + 1;
}

void Career::Print(const ZoneReport& report) const {
  std::vector<int> waves;
  for (const BattleReport& attempt : report.attempts) waves.push_back(attempt.wave);
  std::vector<int> ballLevels;
  const BallData& balls = DataDynamic::BallData();
  for (const BallType type : balls.BallEquip()) ballLevels.push_back(balls.GetLevel(type));

  // The figures of the battle come from the last attempt alone; only the list of waves covers them
  // all.
  const BattleReport& last = report.attempts.back();
  out << fmt::format(
             "zone {:2} {}: {:2} attempts, level {:2}, day {:2} | hero {:2}, {:3} abilities, "
             "balls {} | HP {} down to {}%, {:.1f} enemies, finale {} turns, {:.0f} min | waves {}",
             report.zone, last.won ? "won" : "LOST", waves.size(), DataDynamic::PlayerData().Level,
             Day(), DataDynamic::HeroesData().GetLevel(HeroType::H1), AbilitiesOwned(),
             fmt::join(ballLevels, "/"), last.startingHp, last.lowestHpPercent, last.crowd,
             last.finaleTurns, last.minutes, fmt::join(waves, " "))
      << std::endl;
}

}  // namespace vantor

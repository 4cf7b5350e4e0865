/*
 * Exercises the records in PacksData: daily tasks, the seven-day event, the season pass, offline
 * earnings and the time packs. The tests write fields or report tasks, move the fixture's clock by
 * hand, and read the same records back. Nothing ages by itself, so time passes in a test only
 * through clock->Advance. Some records also need a call such as ResetTime or UpdateEndTime after
 * the clock has moved.
 */
#include "data/state_fixture.h"
#include "data/tables/task_tables.h"

namespace vantor {
namespace {

using testing::ElementsAre;

// The type must be in the list, as the search result is dereferenced unchecked. The reference
// names a place in the vector, so look the task up again after a Sort.
TaskProgress& Find(std::vector<TaskProgress>& tasks, TypeMission type) {
  return *std::ranges::find(tasks, type, &TaskProgress::Type);
}

using Packs = StateFixture;

TEST_F(Packs, ADailyTaskCountsOnceThoughItsListenersSortTheList) {
  DailyTaskData& daily = packs.DailyTaskData;
  Object popup;
  // Sorting inside the listener moves rows while a report is still being handled, so counting must
  // not rely on a row keeping its place.
  Bus().AddListener<EventKey::EventDoTask>(popup, [&](const auto& task) {
    daily.DoTask(task.Type, task.Quantity);
    daily.Sort();
  });
  ReportTask(TypeMission::EE, 1000);
  ReportTask(TypeMission::EE, 1000);

  // EE arrives twice and the listener repeats it, yet CAT is reported once; a second report would
  // give {1, 1}.
  EXPECT_THAT(Reported(TypeMission::CAT), ElementsAre(1));
  EXPECT_EQ(Find(daily.ListDailyTask, TypeMission::CAT).CompletedCount, 1);
  EXPECT_EQ(daily.ListDailyTask.front().Type, TypeMission::EE);
  // Two reports of 1000 leave 1000, not 2000.
  EXPECT_EQ(daily.ListDailyTask.front().CompletedCount, 1000);
  EXPECT_TRUE(daily.HasClaimable());

  daily.ListDailyTask.front().IsClaimed = true;
  // Setting IsClaimed moves nothing. Sort takes the row from the front, where a finished task
  // waits to be claimed, to the back.
  daily.Sort();
  EXPECT_EQ(daily.ListDailyTask.back().Type, TypeMission::EE);
  EXPECT_FALSE(daily.HasClaimable());
}

TEST_F(Packs, LevelsAreSetRatherThanAddedAndAWeakerBallUndoesNothing) {
  Pack7DaysData& event = packs.Pack7DaysData;
  // The highest level stands: 4 then 2 stays 4, neither 6 nor 2, and 3 then 4 gives 4, not 7.
  for (int level : {4, 2}) event.DoTask(TypeMission::BGL, level);
  for (int level : {3, 4}) event.DoTask(TypeMission::RL, level);
  EXPECT_EQ(Find(event.TaskData[2].TaskDailyData, TypeMission::BGL).CompletedCount, 4);
  EXPECT_EQ(Find(event.TaskData[1].TaskDailyData, TypeMission::RL).CompletedCount, 4);
  EXPECT_FALSE(event.HasClaimable()) << "those days are still closed";
}

TEST_F(Packs, TheSevenDaysOpenByTheCalendarAndRunOnce) {
  Pack7DaysData& event = packs.Pack7DaysData;
  packs.Unlock7Day(true);
  EXPECT_TRUE(event.InDay(0));
  EXPECT_FALSE(event.InDay(1));
  // Fifteen hours are enough for the second day, since days are counted by date and not in spans
  // of 24 hours.
  clock->Advance(15 * kTicksPerHour);
  EXPECT_TRUE(event.InDay(1));
  clock->Advance(4 * kTicksPerDay);
  EXPECT_TRUE(event.InDay(6));
  event.CheckWinZone();
  EXPECT_EQ(Find(event.TaskData[3].TaskDailyData, TypeMission::LI).CompletedCount, 4);

  clock->Advance(3 * kTicksPerDay);
  // By now 7 days and 15 hours have gone by. The reset closes the event and does not offer it
  // again.
  event.ResetTime();
  EXPECT_FALSE(event.InDay(0));
  EXPECT_FALSE(event.CanOpen());
}

TEST_F(Packs, SeasonPointsRollOverIntoLevels) {
  struct Case {
    int level, points, added, newLevel, newPoints, price;
  };
  SeasonPassData& season = packs.SeasonPassData;
  // A level takes 600 points, so 550 + 50 reaches level 2 with none over. With 590 points the last
  // 10 cost 2 gems, against 150 for a whole level. Arriving at level 30 drops the surplus, and
  // there 580 + 50 stops at 600 with nothing left to buy.
  for (const Case& c : {Case{1, 550, 50, 2, 0, 150}, Case{1, 0, 590, 1, 590, 2},
                        Case{28, 500, 1900, 30, 0, 150}, Case{30, 580, 50, 30, 600, 0}}) {
    season.CurrentLevel = c.level;
    season.CurrentPoint = c.points;
    season.AddPoint(c.added);
    EXPECT_EQ(season.CurrentLevel, c.newLevel);
    EXPECT_EQ(season.CurrentPoint, c.newPoints);
    EXPECT_EQ(season.GetGemToUnlock(), c.price);
  }
}

TEST_F(Packs, OfflineEarningsAccrueFromTheFirstLookUpToTheCap) {
  AfkData& afk = packs.AfkData;
  EXPECT_FALSE(afk.CanNormalClaim());
  // The first look starts the count; the nine minutes after it are still too few to claim.
  afk.GetAfkTime();
  clock->Advance(9 * kTicksPerMinute);
  EXPECT_FALSE(afk.CanNormalClaim());
  clock->Advance(81 * kTicksPerMinute);
  afk.UpdateEndTime();
  EXPECT_TRUE(afk.CanNormalClaim());
  EXPECT_EQ(afk.GetTotalTime(), 90 * 60);
  EXPECT_EQ(afk.ClaimCoin(afk.GetCoin(4, 90)), 975);
  EXPECT_EQ(afk.ClaimExp(afk.GetExp(4, 90)), 435);

  clock->Advance(20 * kTicksPerHour);
  afk.UpdateEndTime();
  // The 20 hours exceed the cap, so the total stops at 16 hours.
  EXPECT_EQ(afk.GetTotalTime(), 16 * 3600);
}

TEST_F(Packs, TheSingleResetsStartTheirEventAfresh) {
  DailyTaskData& daily = packs.DailyTaskData;
  daily.ListDailyTask.front().CompletedCount = 3;
  daily.ListDailyTask.front().IsClaimed = true;
  packs.ResetDataDailyTask();
  EXPECT_EQ(daily.ListDailyTask.front().CompletedCount, 0);
  EXPECT_FALSE(daily.ListDailyTask.front().IsClaimed);

  packs.TimePacksData.DailyPackData[2] = true;
  packs.ResetDailyPack();
  EXPECT_FALSE(packs.TimePacksData.DailyPackData[2]);
}

TEST_F(Packs, StartingOverKeepsTodaysTimePacks) {
  state.StoreData.Gem = 500;
  // At 600 points a level this goes well past level 1, so the check below can tell a reset from no
  // change.
  packs.SeasonPassData.AddPoint(5000);
  packs.TimePacksData.DailyPackData[1] = true;
  // The fixture's references were bound before this call, so the defaults have to be filled into
  // the same objects.
  DataDynamic::FillDataDefault();
  EXPECT_EQ(state.StoreData.Gem, 0);
  EXPECT_EQ(packs.SeasonPassData.CurrentLevel, 1);
  EXPECT_TRUE(packs.TimePacksData.DailyPackData[1]);
}

}  // namespace
}  // namespace vantor

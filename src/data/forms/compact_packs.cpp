/*
 * Describes the offers and events in the compact save, with DescribeCompactPacks giving each pack
 * its own section. Task lists and fund tracks go through ListByRow, which matches stored entries
 * to live ones by table row, so their stored order is free to differ. There the live state decides
 * which entries exist, and a stored entry without a live counterpart is dropped. Values without a
 * field in the live records pass through EchoedValues.
 */
#include <algorithm>

#include "data/forms/compact_form.h"
#include "data/forms/data_factory.h"
#include "data/packs/packs_data.h"

namespace vantor {
namespace {

/// A list that is stored in display order. Each live entry takes what `keep` copies from the first
/// stored entry of the same table row, and stays as it is without one.
template <class Item, class Fields, class Keep>
void ListByRow(Form& form, std::string_view key, std::vector<Item>& live, int Item::*row,
               Fields fields, Keep keep) {
  // The copy starts out equal to the live list, so when the form only writes, each entry finds its
  // own row and nothing changes.
  std::vector<Item> stored = live;
  form.List(key, stored, fields);
  for (Item& item : live) {
    // With live rows 1, 2, 3 and stored rows 3, 1, entries 1 and 3 take their stored values and 2
    // is left alone. If a row is stored twice, the first one counts.
    const auto match = std::ranges::find(stored, item.*row, row);
    if (match != stored.end()) keep(item, *match);
  }
}

void DescribeTasks(Form& form, std::string_view key, std::string_view rowKey,
                   std::vector<TaskProgress>& tasks) {
  // The row's key is a parameter because the callers differ: daily tasks store it as `it`, the
  // seven-day event as `iot`.
  const auto fields = [rowKey](Form& entry, TaskProgress& task) {
    entry.Int(rowKey, task.IndexOfTask);
    entry.Count("c", task.CompletedCount);
    entry.Flag("i", task.IsClaimed);
  };
  // Only the progress is taken over, so anything else in the live task stays as it is.
  const auto keep = [](TaskProgress& task, const TaskProgress& stored) {
    task.CompletedCount = stored.CompletedCount;
    task.IsClaimed = stored.IsClaimed;
  };
  ListByRow(form, key, tasks, &TaskProgress::IndexOfTask, fields, keep);
}

void DescribeTrack(Form& form, std::string_view key, std::vector<GrowthFundItemData>& track) {
  const auto fields = [](Form& entry, GrowthFundItemData& step) {
    entry.Int("t", step.Type);
    entry.Flag("i", step.IsClaimed);
  };
  // The whole step can be copied here, since its Type already equals the live one's by the match.
  ListByRow(form, key, track, &GrowthFundItemData::Type, fields,
            [](GrowthFundItemData& step, const GrowthFundItemData& stored) { step = stored; });
}

void Describe(Form& form, GrowthFundData& fund) {
  form.Flag("iu", fund.IsUnlocked);
  form.Flag("id", fund.IsDone);
  form.Flag("hn", fund.HaveNoti);
  form.Flag("io", fund.IsOpened);
  DescribeTrack(form, "g1", fund.GrowthFund1Data);
  form.Flag("i1", fund.IsPurchasedIAP1);
  DescribeTrack(form, "g2", fund.GrowthFund2Data);
  form.Flag("i2", fund.IsPurchasedIAP2);
}

void Describe(Form& form, DailyTaskData& daily) {
  form.Flag("iu", daily.IsUnlocked);
  form.Flag("io", daily.IsOpened);
  DescribeTasks(form, "ld", "it", daily.ListDailyTask);
}

void Describe(Form& form, Pack7DaysData& event) {
  form.Flag("iu", event.IsUnlocked);
  form.Flag("io", event.IsOpened);
  form.Count("c", event.CurrentPoint);
  form.Time("tr", event.TimeRemain);
  // Each day holds its own task list, so rows are matched within that day and not across the
  // event.
  form.FixedList("t", event.TaskData, [](Form& entry, Task7DaysData& day) {
    entry.Flag("i", day.IsUnlocked);
    DescribeTasks(entry, "ti", "iot", day.TaskDailyData);
  });
  form.FixedList("r", event.RewardData,
                 [](Form& entry, Reward7DaysData& chest) { entry.Flag("i", chest.IsClaimed); });
}

void Describe(Form& form, BeginnerMissionData& missions) {
  form.Flag("id", missions.IsDone);
  form.FixedList("bmi", missions.MissionData, [](Form& entry, BeginnerMissionItemData& mission) {
    entry.Count("c", mission.CompletedAmount);
    entry.Flag("i", mission.IsClaimed);
  });
}

void Describe(Form& form, SeasonPassData& season) {
  form.Flag("iu", season.IsUnlocked);
  form.Flag("ia", season.IsActived);
  // Levels count from 1, while the points within a level start at 0 and may equal the full
  // kPointsPerLevel.
  form.Int("cl", season.CurrentLevel, {1, SeasonPassData::kLevels});
  form.Int("cp", season.CurrentPoint, {0, SeasonPassData::kPointsPerLevel});
  form.Time("tr", season.TimeRemain);
  // Without the item list, the claims of every level keep their live values.
  if (!form.Has("spi")) return;
  form.FixedList("spi", season.ItemData, [](Form& entry, auto& level) {
    entry.Flag("ifc", level.IsFreeClaimed);
    entry.Flag("ipc", level.IsPremiumClaimed);
  });
}

void Describe(Form& form, SuperPackData& pack) {
  form.Flag("iu", pack.IsUnlocked);
  form.Flag("ip", pack.IsPurchased);
  form.Int("z", pack.Zone, RememberedZoneRange());
  form.Time("tr", pack.TimeRemain);
}

void Describe(Form& form, TimePacksData& packs) {
  form.Int("zid", packs.ZoneInDay, RememberedZoneRange());
  form.Flag("io", packs.IsOpened);
  // The flags go through a vector, which may come back with another length than DailyPackData.
  std::vector<bool> taken(packs.DailyPackData.begin(), packs.DailyPackData.end());
  form.Flags("tpd", taken);
  // Cutting or padding to the live size keeps the copy below within bounds. A pack without a
  // stored flag becomes not taken, even if it was taken before.
  taken.resize(packs.DailyPackData.size(), false);
  std::ranges::copy(taken, packs.DailyPackData.begin());
}

void Describe(Form& form, AfkData& afk, EchoedValues& echoed) {
  form.Flag("iwa", afk.IsWatchedAds);
  form.Int("qrr", afk.QuickRewardRemain, {0, AfkData::kQuickRewardsPerDay});
  form.Time("st", afk.StartTime);
  // These three amounts are not part of AfkData; they are held in the caller's EchoedValues.
  form.Real("c", echoed.afkCoin);
  form.Real("e", echoed.afkExp);
  form.Real("bc", echoed.afkBallCard);
}

}  // namespace

void DescribeCompactPacks(Form& form, PacksData& packs, EchoedValues& echoed) {
  // Describe is looked up among this file's own overloads, which are local to it, so the helper
  // cannot be shared with the main form as it stands.
  const auto section = [&form](std::string_view key, auto&... records) {
    form.Record(key, [&](Form& fields) { Describe(fields, records...); });
  };
  section("gd", packs.GrowthFundData);
  section("dd", packs.DailyTaskData);
  section("pd", packs.Pack7DaysData);
  section("bm", packs.BeginnerMisionData);
  section("ssp", packs.SeasonPassData);
  section("sp", packs.SuperPackData);
  section("tp", packs.TimePacksData);
  section("afk", packs.AfkData, echoed);
}

}  // namespace vantor

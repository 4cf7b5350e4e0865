/*
 * Maps the player's state to the short keys of the compact save. Each Describe overload hands a
 * record's fields to a Form by reference, so one description serves both storing and reading.
 * Where a stored value must not simply replace the live one, the overload works on a copy and
 * takes over just what it accepts. DescribeCompactForm strings the records together, and some
 * fields must come before others because they set their limits.
 */
#include "data/forms/compact_form.h"

#include <algorithm>

#include "data/data_constants.h"
#include "data/forms/data_factory.h"
#include "data/game_data.h"
#include "data/tables/ball_default.h"
#include "data/tables/wave_reward_default.h"
#include "data/tables/zone_data.h"

namespace vantor {
namespace {

void Describe(Form& form, std::string_view key, Status& status) {
  // The save holds a single flag, so any status other than Unlocked comes out as Lock, in the live
  // record too.
  bool unlocked = status == Status::Unlocked;
  form.Flag(key, unlocked);
  status = unlocked ? Status::Unlocked : Status::Lock;
}

void Describe(Form& form, std::string_view key, DailyStoreType& type) {
  form.Enum(key, type);
  // NumberOfTypes is the end of the range and not a kind itself, so it falls back to CommonKey
  // like any other value outside.
  if (type < DailyStoreType::CommonKey || type >= DailyStoreType::NumberOfTypes) {
    type = DailyStoreType::CommonKey;
  }
}

void Describe(Form& form, DataSetting& settings) {
  form.Flag("m", settings.Music);
  form.Flag("s", settings.Sound);
  form.Flag("v", settings.Vibrate);
  form.Flag("g", settings.GoogleSigned);
  form.Flag("f", settings.FacebookSigned);
  form.Flag("si", settings.Signed);
  form.Text("n", settings.Name);
}

void Describe(Form& form, ZoneState& progress) {
  const ZoneData& zones = DataConstants::ZoneData();
  // The order matters: ZoneUnlocked limits Zone and WaveReached, and Zone in turn limits Wave.
  // With 3 zones unlocked, Zone may be 1 to 3, and Wave may go up to the last wave of that Zone.
  form.Int("zu", progress.ZoneUnlocked, {1, zones.ZoneLimit()});
  form.Int("z", progress.Zone, {1, progress.ZoneUnlocked});
  form.Int("wr", progress.WaveReached, {0, zones.GetMaxWave(progress.ZoneUnlocked)});
  form.Int("w", progress.Wave, {0, zones.GetMaxWave(progress.Zone)});
  form.Count("ce", progress.CurrentExp);
}

void Describe(Form& form, PlayerData& account) {
  form.Count("h", account.Hp);
  form.Count("d", account.Damage);
  form.Int("l", account.Level, {.least = 1});
  form.Count("e", account.Exp);
  // An index into the ball sets, so the highest value is one less than their number.
  form.Int("b", account.BallCombo, {0, BallData::kSets - 1});
  form.Enum("ht", account.TypeHero);
}

void Describe(Form& form, StoreData& store, int& echoedHr) {
  form.Count("g", store.Gem);
  form.Count("c", store.Coin);
  // This value has no field in StoreData; it passes through the caller's EchoedValues instead.
  form.Int("hr", echoedHr);
  form.Count("ck", store.CommonKey);
  form.Count("rk", store.RareKey);
  form.Count("ek", store.EpicKey);
  form.Count("ct", store.Crystal);
  form.Int("ms", store.MagicStone);
  form.Int("pn", store.PercentNormal);
  form.Int("ph", store.PercentHero);
  form.Int("pb", store.StackBall);
  form.Int("zds", store.ZoneDailyStore, RememberedZoneRange());
  Describe(form, "t1", store.type1);
  Describe(form, "t2", store.type2);
  form.Time("td", store.TimeResetDailyStore);
  form.Time("tn", store.TimeFreeCommonBallBox);
  form.Time("tb", store.TimeFreeRareBallBox);
  form.Time("tnh", store.TimeFreeEpicBallBox);
  form.Time("th", store.TimeResetEpicHeroBox);
  form.Time("tg", store.TimeResetAdsGem);
  form.Flag("da", store.DailyAReward);
  form.Flag("db", store.DailyBReward);
  form.Flag("dc", store.DailyCReward);
  // The live list decides the length. With 3 live packs, 5 stored flags are cut to the first 3,
  // and 2 stored flags are filled up with a false.
  const std::size_t packs = store.LimitedPacks.size();
  form.Flags("lp", store.LimitedPacks);
  store.LimitedPacks.resize(packs, false);
}

void Describe(Form& form, StaminaData& stamina) {
  form.Count("q", stamina.Quantity);
  form.Int("m", stamina.MaxStamina, {StaminaData::kUsualMax, StaminaData::kPremiumMax});
  form.Int("rg", stamina.RemainByGem, {0, StaminaData::kGemRefillsPerDay});
  form.Int("ra", stamina.RemainByAds, {0, StaminaData::kAdRefillsPerDay});
  form.Time("tr", stamina.TimeToRecovery);
}

void Describe(Form& form, AblityData& abilities) {
  form.FixedList("d", abilities.Data,
                 [](Form& entry, auto& node) { entry.Flag("l", node.IsUnlocked); });
}

void Describe(Form& form, Iap& offers) {
  std::vector<bool>& live = offers.GemsX2FistPurchase;
  // Unlike LimitedPacks, entries that the stored list does not reach keep their live value instead
  // of turning false. With 6 live and 4 stored, the last two stay as they were.
  std::vector<bool> stored = live;
  form.Flags("gp", stored);
  std::copy_n(stored.begin(), std::min(stored.size(), live.size()), live.begin());
}

void Describe(Form& form, WaveReward& chests, int& echoedM) {
  form.Int("c", chests.CurrentReward, {0, DataConstants::WaveRewardData().Count()});
  form.Int("m", echoedM);
}

void Describe(Form& form, NewDay& day) { form.Time("t", day.TimeOfTomorrow); }

void Describe(Form& form, TutorialData& tutorials) {
  form.Int("c", tutorials.CurrentTutorial, {0, kTutorialStepCounts.size() - 1});
  std::vector<TutorialInfo>& live = tutorials.DataTutorials;
  // Read into a copy, since the stored list may be shorter or longer than the live one.
  std::vector<TutorialInfo> stored = live;
  std::size_t index = 0;
  form.List("d", stored, [&index](Form& entry, TutorialInfo& info) {
    // `index` follows the list's order to pair each tutorial with its step count. With 4 steps the
    // current one may be 0 to 3; a tutorial past the end of the table counts as having 0 steps and
    // is held at 0.
    const int steps = index < kTutorialStepCounts.size() ? kTutorialStepCounts[index++] : 0;
    entry.Int("c", info.CurrentTut, {0, std::max(0, steps - 1)});
    entry.Flag("cl", info.Completed);
  });
  // The live list can grow here but never shrinks: 3 stored entries over 5 live ones leave the
  // last two alone, while 7 stored ones extend it to 7.
  live.resize(std::max(live.size(), stored.size()));
  std::ranges::copy(stored, live.begin());
}

/// Returns the stored kind, which the collection ignores: it is matched by position.
BallType DescribeBall(Form& form, BallValue& ball) {
  BallType kind = ball.Type;
  form.Enum("t", kind);
  Describe(form, "s", ball.Status);
  form.Int("l", ball.Level, {1, BallValue::kMaxLevel});
  form.Count("p", ball.BallPiece);
  // Damage is computed by the ball, so it is stored from a local, and whatever is read into that
  // local is dropped.
  int damage = ball.GetDamage();
  form.Int("d", damage);
  return kind;
}

/// A set is stored as five whole balls, of which only the kinds count when it is read.
void DescribeSet(Form& form, std::string_view key, BallSet& set, const BallData& balls) {
  std::vector<BallValue> slots;
  // The result is dereferenced unchecked, so a set may hold only kinds that the collection has.
  // The test below keeps to that rule when kinds are read.
  for (BallType kind : set) slots.push_back(*balls.GetBall(kind));
  form.FixedList(key, slots, [&](Form& entry, BallValue& slot) {
    const BallType kind = DescribeBall(entry, slot);
    // A stored kind that the collection lacks, or that the ball table marks as ignored, leaves the
    // slot with the kind it had.
    if (balls.GetBall(kind) && !DataConstants::BallData().IsIgnoreBall(kind)) slot.Type = kind;
  });
  // The level, pieces and status read into the slots end here; the collection keeps its own.
  std::ranges::transform(slots, set.begin(), &BallValue::Type);
}

void Describe(Form& form, BallData& balls) {
  form.FixedList("b", balls.Balls, DescribeBall);
  DescribeSet(form, "c1", balls.ListCombo[0], balls);
  DescribeSet(form, "c2", balls.ListCombo[1], balls);
  DescribeSet(form, "c3", balls.ListCombo[2], balls);
}

void Describe(Form& form, HeroesData& heroes) {
  // Without this key the heroes stay as they are.
  if (!form.Has("ihr")) return;
  form.FixedList("ihr", heroes.Infos, [](Form& entry, HeroesData::Info& hero) {
    Describe(entry, "s", hero.Status);
    entry.Int("lh", hero.LevelHero, {1, HeroesData::kMaxLevel});
    entry.Int("lp1", hero.LevelPassive_1, {0, HeroesData::kMaxPassiveLevel});
    entry.Int("lp2", hero.LevelPassive_2, {0, HeroesData::kMaxPassiveLevel});
    entry.Flag("ru", hero.RebornUnlocked);
    entry.Int("hp", hero.HeroPiece);
  });
}

void Describe(Form& form, DailyModeData& entries) {
  form.Int("g", entries.GoldMinnerQuantity, {0, DailyModeData::kEntriesPerDay});
  form.Int("p", entries.PieceTrialQuantity, {0, DailyModeData::kEntriesPerDay});
}

}  // namespace

Form::Range RememberedZoneRange() { return {0, DataConstants::ZoneData().ZoneLimit()}; }

void DescribeCompactForm(Form& form, GameData& data, EchoedValues& echoed) {
  // The types of `records` pick the Describe overload. A second argument, such as
  // `echoed.storeHr`, goes along for records that carry an echoed value.
  const auto section = [&form](std::string_view key, auto&... records) {
    form.Record(key, [&](Form& fields) { Describe(fields, records...); });
  };
  section("dts", data.SettingData);
  section("zst", data.ZoneState);
  section("pdt", data.PlayerData);
  section("std", data.StoreData, echoed.storeHr);
  section("sad", data.StaminaData);
  section("abd", data.AblityData);
  section("iap", data.IapData);
  section("wrd", data.WaveReward, echoed.waveRewardM);
  section("ndy", data.NewDayData);
  section("trd", data.TutorialData);
  section("bdt", data.BallData);
  form.Record("pat", [&](Form& fields) { DescribeCompactPacks(fields, data.PacksData, echoed); });
  section("hrd", data.HeroesData);
  // This section may be absent, in which case the daily entries keep their present values.
  if (form.Has("dmd")) section("dmd", data.DailyModeData);
}

}  // namespace vantor

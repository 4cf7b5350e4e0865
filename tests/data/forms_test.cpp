/*
 * Sends the player's state through its saved JSON form and back and compares both sides. Most
 * tests take Saved() as the reference, change the state or the text, load it and save again.
 * Between them they fix the short keys and their order, the limits put on loaded values, and the
 * handling of damaged, older and newer texts. The last test covers the separate full form, which
 * is written with the fields' own names.
 */
#include <nlohmann/json.hpp>

#include "data/forms/data_factory.h"
#include "data/forms/full_form.h"
#include "data/state_fixture.h"
#include "data/tables/wave_reward_default.h"
#include "platform/log.h"

namespace vantor {
namespace {

using Json = nlohmann::ordered_json;
using Path = Json::json_pointer;

class SaveForm : public StateFixture {
 protected:
  // A load starts the offline earnings, so a save from before that would not come back alike.
  SaveForm() { packs.AfkData.ResetAfk(); }

  Json Saved() const { return Json::parse(factory.ConvertDataToSave()); }

  /// Loads a text as a fresh launch would.
  bool Relaunch(const Json& save) {
    // Without a new player here, fields that the text lacks would keep their old values, and a
    // round trip could pass without loading them.
    state = MakeNewPlayer();
    return factory.FillStringToData(save.dump());
  }

  DataFactory factory;
  LogCapture quiet{[](LogLevel, std::string_view) {}};
};

// Depends on Json being the ordered kind, since plain nlohmann::json sorts its keys and would hide
// a change of order. Each key is followed by a space, also the last.
std::string Keys(const Json& object) {
  std::string keys;
  for (const auto& item : object.items()) keys += item.key() + " ";
  return keys;
}

TEST_F(SaveForm, KeepsItsKeysAndTheirOrder) {
  const Json save = Saved();
  // The paths are JSON pointers: an empty one means the whole document, and a number is an index
  // from 0.
  const std::pair<const char*, const char*> records[] = {
      {"", "dts zst pdt std sad abd iap wrd ndy trd bdt pat hrd dmd "},
      {"/std", "g c hr ck rk ek ct ms pn ph pb zds t1 t2 td tn tb tnh th tg da db dc lp "},
      {"/bdt/c3/4", "t s l p d "},
      {"/pat", "gd dd pd bm ssp sp tp afk "},
      {"/pat/pd/t/6/ti/0", "iot c i "},
      {"/hrd/ihr/3", "s lh lp1 lp2 ru hp "}};
  for (auto [path, keys] : records) EXPECT_EQ(Keys(save.at(Path(path))), keys);
  EXPECT_EQ(save["dts"].dump(), R"({"m":1,"s":1,"v":1,"g":0,"f":0,"si":0,"n":""})");
  EXPECT_EQ(save["abd"]["d"].size(), 126u);
}

TEST_F(SaveForm, ProgressSurvivesARelaunch) {
  state.SettingData.SetMusicState(false);
  state.SettingData.Name = "Zoë \"Z\"";
  state.ZoneState.SetZone(7);
  state.HeroesData.UnlockHero(HeroType::H3);
  state.PlayerData.TypeHero = HeroType::H3;
  state.PlayerData.BallCombo = 2;
  state.BallData.UnlockBall(BallType::B_6);
  state.BallData.UpgradeBall(BallType::B_6, 0);
  state.BallData.SwapCardBall(2, BallType::B_6, 1);
  clock->Advance(1);  // A double could not hold this time exactly.
  state.NewDayData.ResetTime();
  packs.TimePacksData.DailyPackData[2] = true;
  // The array counts from 0 and the check after the relaunch from 1, so both mean the same item.
  packs.SeasonPassData.ItemData[0].IsFreeClaimed = true;
  packs.GrowthFundData.GrowthFund1Data[1].IsClaimed = true;
  const Json save = Saved();
  // A field that the short form leaves out would be missing from both short texts and go
  // unnoticed; comparing the full form shows its loss.
  const std::string full = ToFullJson(state);

  ASSERT_TRUE(Relaunch(save));
  EXPECT_EQ(Saved(), save);
  EXPECT_EQ(ToFullJson(state), full);
  EXPECT_TRUE(state.BallData.CheckComboContainBall(BallType::B_6, 2));
  EXPECT_TRUE(packs.TimePacksData.DailyPackData[2]);
  EXPECT_TRUE(packs.SeasonPassData.CheckIsFreeClaimed(1));
  EXPECT_TRUE(packs.GrowthFundData.GrowthFund1Data[1].IsClaimed);
}

TEST_F(SaveForm, TasksAreMatchedByTheirRowWhateverTheStoredOrder) {
  std::vector<TaskProgress>& daily = packs.DailyTaskData.ListDailyTask;
  // Each count tells its own row, such as 103 for row 3. If the load went by position, the
  // reversed list would put the last row's count into row 0.
  for (TaskProgress& task : daily) task.CompletedCount = 100 + task.IndexOfTask;
  std::ranges::reverse(daily);
  ASSERT_TRUE(Relaunch(Saved()));
  for (int row = 0; row < std::ssize(daily); ++row) EXPECT_EQ(daily[row].CompletedCount, 100 + row);
}

TEST_F(SaveForm, ABadTextChangesNothing) {
  state.StoreData.Gem = 77;
  const Json save = Saved();
  const std::string text = save.dump();
  // Besides foreign texts these are a save without its last brace, one with a character too many,
  // and a nesting so deep that a parser with unbounded recursion would run out of stack.
  std::vector<std::string> bad = {"",
                                  "{}",
                                  "null",
                                  "[]",
                                  "<html>502</html>",
                                  text.substr(0, text.size() - 1),
                                  text + "x",
                                  std::string(200'000, '[')};
  // Each of these gives one place a value of the wrong type, such as 1.5 for a whole number. The
  // "-" in a pointer means the place after the last element, so that row appends a 7 to the list.
  const std::pair<const char*, Json> faults[] = {
      {"/zst/z", "3"},        {"/std/c", 1.5},         {"/dts/m", true},
      {"/abd/d", 0},          {"/abd/d/-", 7},         {"/pat/afk", nullptr},
      {"/pat/tp/tpd/0", "x"}, {"/hrd", Json::array()}, {"/dmd", Json::object()}};
  for (const auto& [path, value] : faults) {
    Json broken = save;
    // The gems change along with the fault, so a load that wrote fields before it met the fault
    // would leave 0 in place of 77.
    broken["std"]["g"] = 0;
    broken[Path(path)] = value;
    bad.push_back(broken.dump());
  }
  for (std::size_t i = 0; i < bad.size(); ++i) {
    EXPECT_FALSE(factory.FillStringToData(bad[i])) << i;
    EXPECT_EQ(Saved(), save) << i;
  }
}

TEST_F(SaveForm, ValuesAreClampedOrEchoed) {
  struct Case {
    const char* path;
    Json stored, loaded;
  };
  // Some values move to the nearest limit, as 99 to 20 or 1LL << 40 to the highest int. Others
  // fall back instead: 9 in /std/t1 becomes 0, while 3 stays. The last three rows come back as
  // they were stored.
  const Case cases[] = {
      {"/zst/zu", 99, 20},      {"/zst/z", 5, 1},
      {"/zst/z", -4, 1},        {"/pdt/b", 7, 2},
      {"/pdt/l", 0, 1},         {"/pdt/ht", 2, 0},
      {"/pdt/ht", -9, 0},       {"/std/g", 1LL << 40, 2147483647},
      {"/std/t1", 9, 0},        {"/std/t1", 3, 3},
      {"/std/t2", -1, 0},       {"/sad/m", 0, 30},
      {"/ndy/t", -5, 0},        {"/wrd/c", 9999, DataConstants::WaveRewardData().Count()},
      {"/trd/c", 6, 5},         {"/trd/d/3/c", 50, 2},
      {"/bdt/b/1/l", 9999, 50}, {"/bdt/b/1/t", 5, 1},
      {"/bdt/c1/1/t", 23, 2},   {"/bdt/c1/1/t", 7, 2},
      {"/bdt/c1/1/t", -1, 2},   {"/hrd/ihr/0/lp1", 9, 4},
      {"/pat/ssp/cl", 0, 1},    {"/pat/ssp/cl", 31, 30},
      {"/std/hr", 12, 12},      {"/wrd/m", -3, -3},
      {"/pat/afk/bc", 0.3, 0.3}};
  const Json fresh = Saved();
  for (const Case& c : cases) {
    // Starts from the fresh save again, so that each case tests one change alone.
    Json save = fresh;
    save[Path(c.path)] = c.stored;
    ASSERT_TRUE(Relaunch(save)) << c.path;
    EXPECT_EQ(Saved().at(Path(c.path)), c.loaded) << c.path << " = " << c.stored;
  }
}

TEST_F(SaveForm, OlderAndNewerSavesLoadAsFarAsTheyMatch) {
  Json save = Saved();
  save.erase("dmd");
  save["hrd"].erase("ihr");
  save["pat"]["ssp"].erase("spi");
  // Lists shorter than the state's own: the stored entry is loaded and the rest keep a new
  // player's values, so the single 0 below gives false, then true.
  save["std"]["lp"] = Json::array({1});
  save["iap"]["gp"] = Json::array({0});
  // Rows beyond the known ones must be ignored: the 127th is dropped and Data stays at 126.
  save["abd"]["d"].push_back({{"l", 1}});
  save["trd"]["d"].push_back({{"c", 0}, {"cl", 1}});
  ASSERT_TRUE(Relaunch(save));

  EXPECT_EQ(state.DailyModeData.PieceTrialQuantity, 2);
  EXPECT_EQ(state.StoreData.LimitedPacks.size(), MakeNewPlayer().StoreData.LimitedPacks.size());
  EXPECT_TRUE(state.StoreData.LimitedPacks[0]);
  EXPECT_FALSE(state.IapData.GemsX2FistPurchase[0]);
  EXPECT_TRUE(state.IapData.GemsX2FistPurchase[1]);
  EXPECT_EQ(state.AblityData.Data.size(), 126u);
  EXPECT_TRUE(state.TutorialData.CheckTusCompleted(6));
}

TEST_F(SaveForm, TheFullFormUsesTheFieldsOwnNames) {
  // A lone 0xff byte is not valid UTF-8, and the parse below would throw if it came through as it
  // is.
  state.SettingData.Name = "\xff";
  const Json full = Json::parse(ToFullJson(state));
  EXPECT_EQ(full["ZoneState"].dump(),
            R"({"ZoneUnlocked":1,"Zone":1,"WaveReached":0,"Wave":0,"CurrentExp":0})");
  EXPECT_EQ(full["AblityData"]["Data"][110].dump(), R"({"des":"SA1","IsUnlocked":false})");
  EXPECT_EQ(full.size(), 14u);

  // The indented form masks this id: nine characters become four asterisks.
  state.SettingData.CurrentIDSigned = "player-id";
  const std::string indented = ToIndentedJson(state);
  EXPECT_EQ(Json::parse(indented)["ZoneState"], full["ZoneState"]);
  EXPECT_EQ(Json::parse(indented)["SettingData"]["CurrentIDSigned"], "****");
  EXPECT_THAT(indented, testing::HasSubstr("\n  \"ZoneState\": {\n    \"ZoneUnlocked\": 1,\n"));
}

}  // namespace
}  // namespace vantor

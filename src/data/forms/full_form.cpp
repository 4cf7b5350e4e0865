/*
 * Writes the whole game state as JSON under descriptive keys. Both public functions end in
 * Written, which runs the Describe overload for GameData; that one opens a record for each section
 * and hands it to the overload for the section's type. Since the writer keeps insertion order, the
 * order of the calls here is the order of the keys in the text. Two sections are written as a bare
 * reference in place of their contents.
 */
#include "data/forms/full_form.h"

#include "data/forms/form.h"
#include "data/game_data.h"

namespace vantor {
namespace {

void Describe(Form& form, DataSetting& settings) {
  form.Flag("Music", settings.Music);
  form.Flag("Sound", settings.Sound);
  form.Flag("Vibrate", settings.Vibrate);
  form.Flag("GoogleSigned", settings.GoogleSigned);
  form.Flag("FacebookSigned", settings.FacebookSigned);
  form.Text("CurrentIDSigned", settings.CurrentIDSigned);
  form.Flag("Signed", settings.Signed);
  form.Text("Name", settings.Name);
}

// No range is given here, and the writer ignores ranges in any case, so the numbers appear exactly
// as they stand in the state.
void Describe(Form& form, ZoneState& progress) {
  form.Int("ZoneUnlocked", progress.ZoneUnlocked);
  form.Int("Zone", progress.Zone);
  form.Int("WaveReached", progress.WaveReached);
  form.Int("Wave", progress.Wave);
  form.Int("CurrentExp", progress.CurrentExp);
}

void Describe(Form& form, PlayerData& account) {
  form.Int("Hp", account.Hp);
  form.Int("Damage", account.Damage);
  form.Int("Level", account.Level);
  form.Int("Exp", account.Exp);
  form.Int("BallCombo", account.BallCombo);
  // Enum writes the enumerator's number, not its name, so a reader of the text needs the order of
  // the enumeration to make sense of it.
  form.Enum("TypeHero", account.TypeHero);
}

void Describe(Form& form, StoreData& store) {
  form.Int("Gem", store.Gem);
  form.Int("Coin", store.Coin);
  form.Int("CommonKey", store.CommonKey);
  form.Int("RareKey", store.RareKey);
  form.Int("EpicKey", store.EpicKey);
  form.Int("Crystal", store.Crystal);
  form.Int("MagicStone", store.MagicStone);
  form.Int("PercentNormal", store.PercentNormal);
  form.Int("PercentHero", store.PercentHero);
  form.Int("StackBall", store.StackBall);
  form.Int("ZoneDailyStore", store.ZoneDailyStore);
  form.Enum("type1", store.type1);
  form.Enum("type2", store.type2);
  // Times go out as raw tick counts, not as formatted dates.
  form.Time("TimeResetDailyStore", store.TimeResetDailyStore);
  form.Time("TimeFreeCommonBallBox", store.TimeFreeCommonBallBox);
  form.Time("TimeFreeRareBallBox", store.TimeFreeRareBallBox);
  form.Time("TimeFreeEpicBallBox", store.TimeFreeEpicBallBox);
  form.Time("TimeResetEpicHeroBox", store.TimeResetEpicHeroBox);
  form.Time("TimeResetAdsGem", store.TimeResetAdsGem);
  form.Flag("DailyAReward", store.DailyAReward);
  form.Flag("DailyBReward", store.DailyBReward);
  form.Flag("DailyCReward", store.DailyCReward);
  // One flag for each pack; MakeNewPlayer sizes the list by the IapLangerPack table, so position
  // is what ties a flag to its pack.
  form.Flags("LimitedPacks", store.LimitedPacks);
}

void Describe(Form& form, StaminaData& stamina) {
  form.Int("Quantity", stamina.Quantity);
  form.Int("MaxStamina", stamina.MaxStamina);
  form.Int("RemainByGem", stamina.RemainByGem);
  form.Int("RemainByAds", stamina.RemainByAds);
  form.Time("TimeToRecovery", stamina.TimeToRecovery);
}

void Describe(Form& form, AblityData::AblityDataContaier& node) {
  // For a new player LockedAbilities makes this text from a prefix and a number, such as "NA1".
  form.Text("des", node.des);
  form.Flag("IsUnlocked", node.IsUnlocked);
}

void Describe(Form& form, AblityData& abilities) {
  // The item's type picks the overload. The lambda is generic and sees only the overloads declared
  // above it in this unnamed namespace, so the one for an entry has to stand before the one for
  // its list.
  form.List("Data", abilities.Data, [](Form& entry, auto& item) { Describe(entry, item); });
  form.Int("NormalAbilityUnlocked", abilities.NormalAbilityUnlocked);
  form.Int("SpecialAbilityUnlocked", abilities.SpecialAbilityUnlocked);
  form.Int("PercentSpin", abilities.PercentSpin);
}

void Describe(Form& form, Iap& offers) {
  // The flags follow the order of the IapGems table and start out true for a new player, unlike
  // LimitedPacks, which starts out false.
  form.Flags("GemsX2FistPurchase", offers.GemsX2FistPurchase);
}

void Describe(Form& form, WaveReward& chests) { form.Int("CurrentReward", chests.CurrentReward); }

void Describe(Form& form, NewDay& day) { form.Time("TimeOfTomorrow", day.TimeOfTomorrow); }

void Describe(Form& form, TutorialInfo& tutorial) {
  form.Int("CurrentTut", tutorial.CurrentTut);
  form.Flag("Completed", tutorial.Completed);
}

void Describe(Form& form, TutorialData& tutorials) {
  form.Int("CurrentTutorial", tutorials.CurrentTutorial);
  form.List("DataTutorials", tutorials.DataTutorials,
            [](Form& entry, auto& item) { Describe(entry, item); });
}

void Describe(Form& form, HeroesData::Info& hero) {
  form.Text("Name", hero.Name);
  form.Enum("Type", hero.Type);
  form.Enum("Status", hero.Status);
  form.Int("LevelHero", hero.LevelHero);
  form.Int("LevelPassive_1", hero.LevelPassive_1);
  form.Int("LevelPassive_2", hero.LevelPassive_2);
  form.Flag("RebornUnlocked", hero.RebornUnlocked);
  form.Int("HeroPiece", hero.HeroPiece);
}

void Describe(Form& form, HeroesData& heroes) {
  form.List("Infos", heroes.Infos, [](Form& entry, auto& item) { Describe(entry, item); });
}

void Describe(Form& form, DailyModeData& entries) {
  form.Int("GoldMinnerQuantity", entries.GoldMinnerQuantity);
  form.Int("PieceTrialQuantity", entries.PieceTrialQuantity);
}

void Describe(Form& form, GameData& data) {
  // Opens a record under the key and lets the record's type choose the overload. A new section
  // therefore needs its Describe above this function and one call below.
  const auto section = [&form](std::string_view key, auto& record) {
    form.Record(key, [&](Form& fields) { Describe(fields, record); });
  };
  // Writes only a pointer by name: "BallData" comes out as {"BallData": {"asset": "BallData"}}.
  // The name is taken by value because Text wants a string it may change.
  const auto reference = [&form](std::string name) {
    form.Record(name, [&](Form& fields) { fields.Text("asset", name); });
  };
  section("SettingData", data.SettingData);
  section("ZoneState", data.ZoneState);
  section("PlayerData", data.PlayerData);
  section("StoreData", data.StoreData);
  section("StaminaData", data.StaminaData);
  section("AblityData", data.AblityData);
  section("IapData", data.IapData);
  section("WaveReward", data.WaveReward);
  section("NewDayData", data.NewDayData);
  section("TutorialData", data.TutorialData);
  reference("BallData");
  reference("PacksData");
  section("HeroesData", data.HeroesData);
  section("DailyModeData", data.DailyModeData);
}

}  // namespace

namespace {

constexpr int kReadableIndent = 2;
/// Stands for the signed-in id, which is the player's only credential.
constexpr std::string_view kMaskedId = "****";

// Takes the state by value, since Describe needs mutable access and the callers hold theirs as
// const. Flags come out as true and false, unlike the 0 and 1 of the compact save.
std::string Written(GameData copy, int indent) {
  return Form::Write(
      Form::FlagStyle::TrueOrFalse, [&](Form& form) { Describe(form, copy); }, indent);
}

}  // namespace

std::string ToFullJson(const GameData& data) { return Written(data, Form::kCompact); }

std::string ToIndentedJson(const GameData& data) {
  GameData shown = data;
  // Masks the copy, so the live state keeps its id. An empty id stays empty, which lets a reader
  // tell that none is set.
  if (!shown.SettingData.CurrentIDSigned.empty()) shown.SettingData.CurrentIDSigned = kMaskedId;
  return Written(shown, kReadableIndent);
}

}  // namespace vantor

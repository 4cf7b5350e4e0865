/*
 * Checks the game's tables as they are loaded, and the calculations built on them. Some tests walk
 * the real data for gaps, such as an enemy never met or a picture not on disk. Others edit a copy,
 * change the player's state or replace a GameLink hook, then compare prices, damage and odds with
 * numbers worked out by hand.
 */
#include <set>

#include "data/state_fixture.h"
#include "data/tables/ability_default.h"
#include "data/tables/ball_calculator.h"
#include "data/tables/hero_default.h"
#include "data/tables/map_container.h"
#include "data/tables/season_pass_default.h"
#include "data/tables/wave_calculator.h"
#include "data/tables/zone_data.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Tables = StateFixture;

TEST_F(Tables, AllLoadAndTheCampaignMeetsEveryEnemy) {
  DataConstants::LoadAll();
  std::set<EnemyDefine> met;
  for (const Zone& zone : DataConstants::ZoneData().Data)
    met.insert(zone.Enemies.begin(), zone.Enemies.end());
  // A set counts each kind once, so the sizes agree only if every kind appears in some zone.
  EXPECT_EQ(std::ssize(met), kEnemyKindCount);
}

TEST_F(Tables, NameOnlyPicturesThatExist) {
  // Many rows share a picture; the set checks each file once.
  std::set<std::string> names;
  const BallDefault& balls = DataConstants::BallData();
  for (const BallContainer& ball : balls.Ball) {
    names.insert(
        {ball.SpriteInGame, balls.GetElementIcon(ball.DamageType), balls.GetFrame(ball.Rarity)});
    for (const BallVariant& variant : ball.Variants) names.insert(variant.Sprite);
  }
  for (const HeroContainer& hero : DataConstants::HeroDefault().Heroes) {
    names.insert({hero.SpriteHero, hero.SpriteIcon, hero.SpriteCard, hero.SpriteSkill,
                  hero.SpritePassive_1, hero.SpritePassive_2, hero.SpriteReborn,
                  hero.SpriteBtnSkill});
  }
  for (const Zone& zone : DataConstants::ZoneData().Data)
    names.insert({zone.Background, zone.Info, zone.Island});
  for (const AbilityItem& node : DataConstants::AbilityData().NormalAbility)
    names.insert(node.Icon);
  for (const AbilityItem& node : DataConstants::AbilityData().SpecialAbility)
    names.insert(node.Icon);
  for (int level = 1; level <= SeasonPassData::kLevels; ++level) {
    const SeasonPassDefault& season = DataConstants::SeasonPassDefault();
    names.insert({season.GetFreePrize(level).Sprite, season.GetPremiumPrize(level).Sprite});
  }
  for (const std::string& name : names) {
    EXPECT_TRUE(std::filesystem::exists(FindAssetDirectory() / "art" / (name + ".svg"))) << name;
  }
}

TEST_F(Tables, ABadOneIsRefusedWithItsPlaceAndReason) {
  // Wrapped in a lambda because the matcher has to make the call itself to catch the exception.
  const auto load = [] {
    MapContainer(Document::Parse(
        R"({"maps": [{"zone": 2, "cells": "0"}, {"zone": 3, "cells": "000000 000000 111111"}]})",
        "obstacles.json"));
  };
  EXPECT_THAT(load, ThrowsMessage<BadDocument>(
                        HasSubstr("obstacles.json: maps[1].cells: stones must not seal a row")));
}

TEST_F(Tables, BallDamageAndPricesFollowTheLevel) {
  // A copy, so the edits below don't reach the table the game uses.
  BallDefault table = DataConstants::BallData();
  BallContainer& ball = table.Ball[1];
  ball.DamageBase = 10;
  // Each level adds a fifth of the base: 10 gives 12 at level 2 and 10 + 49 * 2 = 108 at level 50.
  EXPECT_EQ(table.GetDamage(BallType::B_1, 2), 12);
  EXPECT_EQ(table.GetDamage(BallType::B_1, 50), 108);
  ball.DamageBase = 100;
  // Exact arithmetic would give 420; adding up rounded floats falls just short and is cut to 419.
  // Doubles or a single multiplication could change this result.
  EXPECT_EQ(table.GetDamage(BallType::B_1, 17), 419) << "single precision, step by step";
  // The passive counts at its own level only: 100 doubles to 200 at level 1, while level 2 has the
  // plain 120.
  ball.BallSkillOnPassive = {{.Level = 1, .XDamage = 2}};
  EXPECT_EQ(table.GetDamage(BallType::B_1, 1), 200);
  EXPECT_EQ(table.GetDamage(BallType::B_1, 2), 120);

  // Coins are twenty times the pieces. At level 50 the coin price drops to 0, but the piece count
  // does not.
  const std::array<int, 3> prices[] = {{0, 5, 100},       {1, 5, 100},       {2, 8, 160},
                                       {10, 1000, 20000}, {49, 2000, 40000}, {50, 2000, 0}};
  for (auto [level, pieces, coins] : prices) {
    EXPECT_EQ(BallDefault::GetPieceToUpgrade(level), pieces) << level;
    EXPECT_EQ(BallDefault::GetCoinToUpgrade(level), coins) << level;
  }
}

TEST_F(Tables, ThePassivePriceToolPricesEveryHeroByItsRarity) {
  const HeroDefault& shipped = DataConstants::HeroDefault();
  HeroDefault table = shipped;
  table.SetDataPassive();
  for (std::size_t i = 0; i < table.Heroes.size(); ++i) {
    EXPECT_EQ(table.Heroes[i].LevelPassiveHeroData, shipped.Heroes[i].LevelPassiveHeroData)
        << "the shipped table is what the tool makes, hero " << i;
  }

  const Rarity rarities[] = {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legend};
  for (std::size_t i = 0; i < std::size(rarities); ++i) table.Heroes[i].Rarity = rarities[i];
  // Wrong names, gaps in the levels and too many rows: the tool has to replace all of it, and also
  // fill the empty list of hero 3.
  table.Heroes[0].LevelPassiveHeroData = {
      {"old", 1, 999}, {"old", 2, 999}, {"old", 5, 999}, {"old", 6, 999}, {"old", 7, 999}};
  table.Heroes[3].LevelPassiveHeroData.clear();
  table.SetDataPassive();

  const std::array<int, 4> prices[] = {
      {10, 30, 50, 100}, {15, 40, 75, 150}, {0, 0, 0, 0}, {0, 0, 0, 0}};
  for (std::size_t i = 0; i < std::size(prices); ++i) {
    const auto type = static_cast<HeroType>(i);
    std::vector<LevelPassiveHeroData> expected;
    for (int level = 1; level <= 4; ++level)
      expected.push_back({std::to_string(level), level, prices[i][level - 1]});
    EXPECT_EQ(table.GetHero(type).LevelPassiveHeroData, expected) << "replaced, not appended";
    for (int level = 0; level < 4; ++level)
      EXPECT_EQ(table.GetPricePassiveHero(type, level), prices[i][level]) << i << " " << level;
    EXPECT_EQ(table.GetPricePassiveHero(type, 4), 0) << "a maxed passive";
  }

  // Rows are found by their Level, not by position. Holding 0 looks for level 1 and takes 15, the
  // first match, not 99; holding 2 finds no level 3 and costs 0.
  table.Heroes[1].LevelPassiveHeroData = {{"2", 2, 40}, {"1", 1, 15}, {"1", 1, 99}};
  EXPECT_EQ(table.GetPricePassiveHero(HeroType::H2, 0), 15) << "the first row of the level";
  EXPECT_EQ(table.GetPricePassiveHero(HeroType::H2, 1), 40);
  EXPECT_EQ(table.GetPricePassiveHero(HeroType::H2, 2), 0);
}

TEST_F(Tables, ABallsInfoIsItsNameOverEitherDescription) {
  const BallDefault& table = DataConstants::BallData();
  const BallContainer& row = table.GetBall(BallType::B_7);
  const auto full = table.GetInfo(BallType::B_7, true);
  const auto brief = table.GetInfo(BallType::B_7, false);
  // Stops here if either is empty, since both are dereferenced below.
  ASSERT_TRUE(full && brief);
  EXPECT_EQ(full->Title, row.Name);
  EXPECT_EQ(full->Des, row.BallFullDes);
  EXPECT_EQ(brief->Title, row.Name);
  EXPECT_EQ(brief->Des, row.ballName);
  EXPECT_NE(full->Des, brief->Des);
  EXPECT_FALSE(table.GetInfo(BallType::NullBall, true)) << "a marker has no row";
}

TEST_F(Tables, HeldPowerupsChangePicturesAndRunExp) {
  EXPECT_EQ(DataConstants::BallCalculator().GetMaxExp(99), 16);
  // The hook is asked on every lookup, so the same call gives 16 before and 13 after, with no
  // table reloaded.
  GameLink::Instance().holdsPowerup = [](PowerupType type) {
    return type == PowerupType::P_4 || type == PowerupType::P_71 || type == PowerupType::P_73;
  };
  EXPECT_EQ(DataConstants::BallCalculator().GetMaxExp(99), 13);
  EXPECT_EQ(DataConstants::BallData().GetSprite(BallType::B_6_1), "balls/missile_ice");
  EXPECT_EQ(DataConstants::BallData().GetSprite(BallType::B_8), "balls/drill");
}

TEST_F(Tables, AbsentRaritiesShareOutTheirOdds) {
  BallCalculator& calculator = DataConstants::BallCalculator();
  // A new player's balls cover only the two lowest rarities, so those share the whole 100 and the
  // others get 0.
  calculator.SetDataLogic(state.BallData.ListBallRarity());
  std::vector<int> odds;
  for (const LogicBall& row : calculator.DataLogicBall) odds.push_back(row.GetPercent());
  EXPECT_THAT(odds, ElementsAre(65, 35, 0, 0));
  for (int i = 0; i < 200; ++i) EXPECT_LE(calculator.GetBallRarity(), Rarity::Rare);
}

TEST_F(Tables, OnlyBoughtAbilitiesAddUp) {
  const AbilityDefault& tree = DataConstants::AbilityData();
  const AbilityItem& both =
      *std::ranges::find(tree.SpecialAbility, "HP and DMG +5%", &AbilityItem::Des);
  // Has no effect while the account level is too low. Reaching LevelUnlock exactly is enough for
  // the second try.
  both.ForeUnlocked(true);
  EXPECT_EQ(tree.ApplyData().PercentHp, 0) << "the account level is too low";
  state.PlayerData.Level = both.LevelUnlock;
  both.ForeUnlocked(true);
  EXPECT_EQ(tree.ApplyData().PercentHp, 5);
  EXPECT_EQ(tree.ApplyData().PercentDamage, 5);
  // The 5 is a percentage and must not turn up in the flat damage as well.
  EXPECT_EQ(tree.ApplyData().Damage, 0);
}

TEST_F(Tables, WavesDrawEveryUnlockedTierAndNoOther) {
  WaveCalculator& waves = DataConstants::WaveCalculator();
  state.ZoneState.SetZone(20);
  EXPECT_EQ(waves.GetWaveType(15), WaveType::VeryHard);
  int tiers = 0;
  for (const EnemyZone& tier : DataConstants::ZoneData().CurrentZone().ZoneData) {
    ++tiers;
    // Puts the player on the first wave of this tier, when it and the tiers before it can be
    // drawn.
    state.ZoneState.Wave = tier.Enemies.front().WaveUnlock;
    std::set<int> drawn;
    // Draws are random; 500 make it very unlikely that an unlocked tier never comes up.
    for (int i = 0; i < 500; ++i) drawn.insert(waves.GetTierEnemy(WaveType::Hard));
    EXPECT_EQ(std::ssize(drawn), tiers);
    // With as many different values as tiers and tiers - 1 as the highest, the draws are exactly 0
    // to tiers - 1.
    EXPECT_EQ(*drawn.rbegin(), tiers - 1);
  }
}

TEST_F(Tables, SeparatorsInAnObstacleMapTakeNoCell) {
  // Six zeros fill cells 0 to 5 and the space takes none, so 1 lands on cell 6 and 2 on cell 7.
  // The final 1 would be cell 48, just past eight rows of six, and is left out.
  const ObstacleMap map = ObstacleMap::Parse("000000 12" + std::string(40, '0') + "1");
  EXPECT_THAT(map.stones, ElementsAre(6));
  EXPECT_THAT(map.smoke, ElementsAre(7));
}

}  // namespace
}  // namespace vantor

/*
 * Follows the hero through real battles: shield and heal arithmetic, auras, clips, experience,
 * skills, opening picks and revival. Most tests start with a set HP, then send the game's own
 * events over the bus and read the player's model. Upgrades are written to the saved data before
 * the battle starts, so that it begins with them. Where a test goes home and starts again, it
 * looks for state that leaks from one battle into the next.
 */
#include "battle/resume/rezone_container.h"
#include "board/balls/ball_hub.h"
#include "board/cells/gird_view.h"
#include "data/data_constants.h"
#include "data/tables/hero_default.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "engine/engine.h"
#include "foundations/events/event_dispatcher.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "powerups/abilities/ability_hub.h"
#include "powerups/hero/hero_skill.h"
#include "powerups/hero/player_view.h"
#include "powerups/powerup_hub.h"
#include "support/battle_fixture.h"

namespace vantor {
namespace {

class HeroTest : public BattleFixture {
 protected:
  static PlayerView& Hero() { return *Level().playerView; }
  static PlayerModel& Record() { return Hero().Model(); }
  static void Take(PowerupType type) { Level().powerupHub->Active(type, false); }

  // The switches must be set before the battle starts. They are not undone here, so a later
  // StartBattle in the same test finds them still set.
  void StartWithHp(int hp, const BattleSetup& setup = {}) {
    Switches().hackHpPlayer = true;
    Switches().hpPlayer = hp;
    StartBattle(setup);
  }

  /// What a hit costs.
  static int Hit(int damage, Enemy* attacker = nullptr) {
    const int before = Record().currentHp;
    Bus().Dispatch(EventKey::EventPlayerTakeDamage{.Damage = damage, .enemy = attacker});
    return before - Record().currentHp;
  }

  // Returns the HP gained, which is less than asked for when the maximum is reached.
  static int Heal(int hp) {
    const int before = Record().currentHp;
    Record().AddHP(hp);
    return Record().currentHp - before;
  }

  static HeroesData::Info& Owned(HeroType type) { return *DataDynamic::HeroesData().GetInfo(type); }
};

TEST_F(HeroTest, ShieldsAbsorbButEveryHitCostsAPoint) {
  StartWithHp(150);
  Take(PowerupType::P_8);
  EXPECT_EQ(Record().currentShield, 30);
  // The shield takes 30 of the 45, and 15 reach the HP: 150 becomes 135.
  EXPECT_EQ(Hit(45), 15);
  Record().AddShield(20);
  // The shield takes this hit and is used up, yet one point still gets through: 134 HP are left.
  EXPECT_EQ(Hit(30), 1);
  EXPECT_EQ(Record().currentShield, 0);

  // Only 16 of the 26 fit under the maximum of 150; the other 10 go into the shield.
  EXPECT_EQ(Heal(26), 16);
  EXPECT_EQ(Record().currentShield, 10) << "what a heal spills becomes a shield";
}

TEST_F(HeroTest, AHitTicksThePhoneOnlyWhenVibrationIsOn) {
  StartWithHp(500);
  // The cast is to a reference, so it throws at once if the tests run on another kind of device.
  const auto ticks = [] {
    return dynamic_cast<DesktopDevice&>(*Engine::Current().GetPlatform().device).Used().hapticTicks;
  };
  for (const bool vibrate : {true, false}) {
    DataDynamic::DataSetting().Vibrate = vibrate;
    // The device keeps a running total, so each round compares with the count at its own start.
    const int before = ticks();
    Hit(10);
    Hit(10);
    EXPECT_EQ(ticks() - before, vibrate ? 2 : 0) << "vibration " << vibrate;
  }
}

TEST_F(HeroTest, HealsReachARaisedMaximumAndRecoveryLeavesHitsAlone) {
  StartWithHp(100);
  Hit(40);
  // 60 of 100 HP are left: the check includes its own limit, so 60 holds and 59 does not.
  EXPECT_TRUE(Record().HpPercent(60));
  EXPECT_FALSE(Record().HpPercent(59));
  Take(PowerupType::P_1);
  // The maximum rises to 120 and the HP keep their share: 60 of 100 becomes 72 of 120.
  EXPECT_EQ(Record().currentHp, 72);
  Heal(1000);
  EXPECT_EQ(Record().currentHp, 120);

  Take(PowerupType::P_5);
  EXPECT_EQ(Hit(100), 100);
  // A tenth is added to each heal. For 25 and 35 that is 2.5 and 3.5, and the results expect 2 and
  // 4: halves go to the even number.
  EXPECT_EQ(Heal(25), 27);
  EXPECT_EQ(Heal(35), 39);
}

TEST_F(HeroTest, TheAuraShowsOnlyWhileItsStateHolds) {
  StartWithHp(100);
  const auto hasAura = [] { return Hero().GetNode().Find("CircleDebuff") != nullptr; };
  Take(PowerupType::P_9);
  EXPECT_TRUE(hasAura());
  // Leaves 30 HP, where the state of P_9 no longer holds.
  Hit(70);
  EXPECT_FALSE(hasAura());
  Take(PowerupType::P_10);
  EXPECT_TRUE(hasAura());
  Heal(70);
  // At full HP again it is P_9, still held, that keeps the aura up.
  EXPECT_TRUE(hasAura());

  ReturnHome();
  StartBattle();
  // An aura left from the last battle would show here, before anything is picked.
  EXPECT_FALSE(hasAura());
  Take(PowerupType::P_9);
  EXPECT_TRUE(hasAura());
}

TEST_F(HeroTest, APauseHoldsTheShotAndLeavingFromItLeaksNothing) {
  StartBattle();
  Take(PowerupType::P_2);
  Take(PowerupType::P_11);
  Hero().AddItemPowerup(1);
  Shoot();
  // Pauses between the shot's start and the ball's release, so after a whole second there must
  // still be no ball.
  Manager().SetState(GameState::Pause);
  Wait(1);
  EXPECT_FALSE(Level().ballHub->HasBall());

  ReturnHome();
  StartBattle();
  // These are the marks of what was taken above; each must be back at its default in the new
  // battle.
  EXPECT_EQ(Record().PercentDamageUp, 0);
  EXPECT_FALSE(Record().revivaByPowerup);
  EXPECT_EQ(Hero().ItemPowerup(), 0);
  EXPECT_TRUE(PlayTurn());
}

// The ball leaves during the shooting clip and the win follows the winning clip. Were a hit or a
// pick to replace either clip, the battle would wait for good.
TEST_F(HeroTest, NothingReplacesTheClipsThatTheBattleWaitsFor) {
  StartBattle();
  Shoot();
  Hit(1);
  Hero().SetPowerup();
  EXPECT_TRUE(WaitFor([] { return Level().ballHub->HasBall(); }, 1));

  Hero().Control().SetWin();
  Wait(0.2f);
  Hero().UpdateBall(0);
  Hit(1);
  EXPECT_TRUE(WaitFor([] { return Manager().State() == GameState::Win; }, 2));
}

TEST_F(HeroTest, KillsEarnPicksAndAResumeEarnsNothing) {
  StartBattle({.zone = 3, .hero = HeroType::H2});
  while (Hero().Level() == 0) Bus().Dispatch(EventKey::EnemyEventDeath{});
  // The level gained owes a pick, and the experience starts again from 0.
  EXPECT_TRUE(Hero().SelectBall());
  EXPECT_EQ(Hero().Exp(), 0);
  // Leaves some experience on the count, so that the loaded value must replace it and not add to
  // it.
  Bus().Dispatch(EventKey::EnemyEventDeath{});

  Hero().Init();
  const PlayerRezone saved{.hp = 77, .playerDamages = {}, .Exp = 1, .Level = 2, .CoutDownSkill = 1};
  Record().LoadRezoneData(saved);
  Hero().heroSkill->LoadDataRezone(saved);
  EXPECT_EQ(Hero().Exp(), 1);
  EXPECT_EQ(Hero().Level(), 2);
  const int waves = DataConstants::HeroDefault().GetHero(HeroType::H2).SkillCountDown;
  // One wave of the countdown is left: with a countdown of 5 the progress would be 1 - 1/5 = 0.8.
  EXPECT_FLOAT_EQ(Hero().heroSkill->GetProgessSkill(), 1 - 1.f / static_cast<float>(waves));
}

TEST_F(HeroTest, TheWitchConjuresFromTheFirstWaveAndTheDruidHeals) {
  // Raised before the battle starts; the six balls expected below belong to this level.
  Owned(HeroType::H1).LevelPassive_2 = 4;
  StartBattle({.zone = 3});
  Tap("Skill");
  EXPECT_TRUE(WaitFor([] { return Level().ballHub->GetBall() == 6; }, 1));
  EXPECT_FALSE(Hero().heroSkill->GetCanActive());
  ReturnHome();

  Owned(HeroType::H4).LevelPassive_2 = 3;
  StartWithHp(200, {.zone = 3, .hero = HeroType::H4});
  Hit(100);
  Hero().heroSkill->ActiveSkill();
  // The hit leaves 100 of 200 HP, and the skill gives 9 back.
  EXPECT_EQ(Record().currentHp, 109);
}

// The first ward takes 40 off a hit and ends with the next wave. The second takes 20 off, but only
// from a boss, and lasts ten waves: it holds after nine and is gone after the tenth.
TEST_F(HeroTest, WardsWeakenTheHitsThatTheyCoverForTheirWaves) {
  Owned(HeroType::H2).LevelPassive_1 = 2;
  StartWithHp(1000, {.zone = 3, .hero = HeroType::H2});
  Hero().heroSkill->ActiveSkill();
  EXPECT_EQ(Hit(100), 60);
  Bus().Dispatch(EventKey::NewWave);
  EXPECT_EQ(Hit(100), 100);
  ReturnHome();

  StartBattle({.zone = 3, .hero = HeroType::H3});
  Enemy* boss = Level().enemyHub->SpawnEnemy(EnemyDefine::Boss_1);
  Hero().heroSkill->ActiveSkill();
  for (int wave = 0; wave < 9; ++wave) Bus().Dispatch(EventKey::NewWave);
  EXPECT_EQ(Hit(100), 100);
  EXPECT_EQ(Hit(100, boss), 80);
  Bus().Dispatch(EventKey::NewWave);
  EXPECT_EQ(Hit(100, boss), 100);
}

TEST_F(HeroTest, AnOpeningPickIsOwedOnceHoweverManyNodesGiveIt) {
  EnterBattle();
  ASSERT_TRUE(WaitFor([] { return Hero().State() == PlayerState::Appear; }));
  // Set while the hero is still appearing, before the opening pick is handed out. Three are
  // granted, yet one pick must come of it.
  Level().abilityHub->abilityParameter.PowerupOnStart = 3;
  ASSERT_TRUE(ReachTurn());
  EXPECT_EQ(Level().powerupHub->PowerupOnActive().size(), 1u);
  EXPECT_FALSE(Hero().SelectPowerUp());
}

TEST_F(HeroTest, BoughtAbilitiesOpenARunWithTheWheelAndThenThePickButNotAResumedOne) {
  for (auto& node : DataDynamic::AblityData().Data) node.SetUnlock(true);
  EnterBattle({.zone = 3});
  ASSERT_TRUE(WaitFor([] { return Screens().popupSpin.View()->IsShown(); }));
  // The wheel comes before the first wave, so no enemy may stand yet.
  EXPECT_TRUE(Level().enemyHub->AllEnemy().empty());
  ASSERT_TRUE(ReachTurn());
  EXPECT_EQ(Level().powerupHub->PowerupOnActive().size(), 1u);
  EXPECT_FALSE(Level().enemyHub->AllEnemy().empty());

  ASSERT_TRUE(PlayTurn());
  Kill();
  UntilLoaded();
  // Must be set before the battle is entered, which then resumes the saved run instead of opening
  // a new one.
  Level().loadRezone = true;
  EnterBattle({.zone = 3});
  // Nothing is touched, so a pick would hold the turn for good.
  UntilStatus(WaveStatus::UnlockControl);
  EXPECT_FALSE(Screens().popupSpin.View()->IsShown());
  EXPECT_FALSE(Hero().SelectPowerUp());
}

// The hit takes all 500 HP, and the revive must bring them all back. It clears the ordinary unit
// away but leaves the boss, so exactly one enemy remains.
TEST_F(HeroTest, AGemReviveSweepsTheUnitsAndPlayGoesOn) {
  // Pays for the revive; the button has to be tappable below.
  DataDynamic::StoreData().AddGems(100);
  StartWithHp(500);
  const Ref<Enemy> boss = Level().enemyHub->SpawnEnemy(EnemyDefine::Boss_1);
  Level().enemyHub->SpawnEnemy(EnemyDefine::U_1, *Level().gird->GetGirdById(5, 5), 9999);
  Wait(2);
  Hit(500);
  Shoot(60);
  ASSERT_TRUE(WaitFor([this] { return CanTap("ReviveByGem"); }));
  Tap("ReviveByGem");
  ASSERT_TRUE(WaitFor([] { return Level().enemyHub->AllEnemy().size() == 1; }, 3));
  EXPECT_EQ(Level().enemyHub->AllEnemy().front(), boss.Get());
  EXPECT_EQ(Record().currentHp, 500);
  EXPECT_TRUE(ReachTurn());
}

}  // namespace
}  // namespace vantor

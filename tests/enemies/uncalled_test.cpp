/*
 * Calls enemy operations directly that a normal turn does not reach, and checks their effect
 * through the hub, the blows on the hero and the captured warnings. Each test starts from an empty
 * battle and places its own enemies, so the numbers it expects follow from the HP and damage it
 * passes to Place.
 */
#include "data/data_constants.h"
#include "data/tables/zone_data.h"
#include "enemies/debuff.h"
#include "enemies/enemy_fixture.h"
#include "enemies/turns/caster_actions.h"
#include "platform/log.h"

namespace vantor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Operations of the enemies that the battle has no use for yet, and the developer's helpers.
class UncalledTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    StartEmptyBattle();
  }
};

TEST_F(UncalledTest, TheBattleIsWonOnlyOnAClearedLockedBoardThatMayBeWon) {
  struct Case {
    bool canWin;
    bool locked;
    bool standing;
  };
  // Each case breaks exactly one condition: an enemy still stands, winning is not allowed, or
  // spawning is not locked. KillAllOnDeath only sets the permission here, as the enemy placed in
  // the first case is still there afterwards.
  for (const auto& [canWin, locked, standing] :
       {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    ClearBoard();
    if (standing) Place(U_1, 3, 2);
    Hub().KillAllOnDeath(canWin);
    Hub().SetLockSpawn(locked);
    Hub().CheckVictory();
    Wait(0.5f);
    EXPECT_FALSE(Hub().Victory()) << canWin << locked << standing;
    EXPECT_EQ(Kinds().size(), standing ? 1u : 0u);
  }
  ClearBoard();
  Hub().KillAllOnDeath(true);
  Hub().SetLockSpawn(true);
  Hub().CheckVictory();
  EXPECT_TRUE(Hub().Victory());
  EXPECT_TRUE(WaitFor([] { return Manager().State() == GameState::Win; }, 5));
}

TEST_F(UncalledTest, TheZonesBossesCanBeIntroducedWithoutComing) {
  std::vector<EnemyDefine> introduced;
  Hub().introduced.Connect(ear, [&introduced](EnemyDefine kind) { introduced.push_back(kind); });
  const Zone& zone = DataConstants::ZoneData().CurrentZone();
  // True announces the zone's centre boss and false its end boss. With hackBoss on, bossType takes
  // the place of the zone's choice.
  Hub().GetTypeBoss(true);
  Hub().GetTypeBoss(false);
  Switches().hackBoss = true;
  Switches().bossType = Boss_12;
  Hub().GetTypeBoss(false);
  EXPECT_THAT(introduced, ElementsAre(zone.BossCenter, zone.BossEnd, Boss_12));
  EXPECT_TRUE(Kinds().empty());
}

TEST_F(UncalledTest, TheDevelopersHelpersHurtHealOrSpareAnEnemy) {
  const Ref<Enemy> enemy = Place(U_1, 3, 2, 1000, 17);
  enemy->SubtrackHp();
  EXPECT_EQ(Hp(enemy), 1000 - enemy->Model().data.HpDefault / 2);

  enemy->Model().SetIgnoreDamage(true);
  const int spared = Hp(enemy);
  Hit(enemy, 100);
  EXPECT_EQ(Hp(enemy), spared);
  enemy->Model().SetIgnoreDamage(false);
  Hit(enemy, 100);
  EXPECT_EQ(Hp(enemy), spared - 100);

  EXPECT_THAT(Warnings([&] { enemy->LogDamage(); }),
              ElementsAre(fmt::format("{}: 17", enemy->GetNode().Name())));
}

TEST_F(UncalledTest, BleedingStacksUpToThree) {
  const Ref<Enemy> enemy = Place(U_1, 3, 2);
  // The count is 1 before any hit, so the second hit already reaches the limit of 3 and the third
  // changes nothing.
  std::vector<int> stacks{enemy->DebuffControl().StackBleed()};
  for (int hit = 0; hit < 3; ++hit) {
    Hit(enemy, 1, &DamageBall::DebuffBleed);
    stacks.push_back(enemy->DebuffControl().StackBleed());
  }
  EXPECT_THAT(stacks, ElementsAre(1, 2, 3, 3));
}

TEST_F(UncalledTest, AMutedCasterNeitherHealsNorShoots) {
  const Ref<Enemy> shaman = Place(Boss_6, 1, 2, kSturdyHp, 12);
  auto* caster = dynamic_cast<CasterAction*>(&shaman->Action());
  ASSERT_NE(caster, nullptr);
  // Go by the effect and not the name: passing true is what silences the caster. Four turns are
  // enough for an unmuted one to cast at least twice.
  caster->SetCanUSeSkill(true);
  const auto lines = Warnings([this] {
    for (int turn = 0; turn < 4; ++turn) PassTurn();
  });
  EXPECT_THAT(lines, Not(Contains(HasSubstr("shoot: "))));
  EXPECT_TRUE(blows.empty());
}

TEST_F(UncalledTest, ALoadedCannonFiresOutsideItsTurn) {
  const Ref<Enemy> cannon = Place(U_15, 2, 2, kSturdyHp, 10);
  auto* action = dynamic_cast<CannonAction*>(&cannon->Action());
  ASSERT_NE(action, nullptr);
  int landed = 0;
  // Before SetRoundOut the call does nothing: no shot lands and the callback is not run. After it,
  // the same call gives one callback and one blow.
  action->EventOutShoot([&landed] { ++landed; });
  Wait(2);
  EXPECT_EQ(landed, 0);
  EXPECT_TRUE(blows.empty());

  action->SetRoundOut();
  action->EventOutShoot([&landed] { ++landed; });
  EXPECT_TRUE(WaitFor([&landed] { return landed == 1; }, 3));
  EXPECT_EQ(blows.size(), 1u);
}

}  // namespace
}  // namespace vantor

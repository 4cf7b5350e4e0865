/*
 * Checks what balls gain at certain levels by hitting an enemy directly instead of waiting for a
 * flight to reach it. Hit sets the level, clears what the previous trial left, makes a ball and
 * triggers its damage, so `hits` and the launcher's children describe that one contact. Chances
 * are measured over many trials, and fixed bonuses are compared exactly with ByLevel. Tests on
 * pushing, hiding and later hits go on from the state that Hit leaves behind.
 */
#include <cmath>

#include "board/board_fixture.h"
#include "board/damage/damage_factory.h"
#include "board/damage/damage_hub.h"
#include "enemies/skills/enemy_especially.h"

namespace vantor {
namespace {

using enum BallType;
using testing::ElementsAre;

/// What the ball table promises at levels 4, 8 and 12.
class Passives : public BoardFixture {
 protected:
  static int ByLevel(BallType kind, int level) {
    // Level 1 is the base itself, so the bonus counts one step fewer than the level: level 12 has
    // eleven.
    return Base(kind) + DamageFactory::LevelBonus(Base(kind), level - 1);
  }

  /// A new ball of that level hits the enemy at once; `hits` then holds only what that set off.
  Ball& Hit(BallType kind, int level, Enemy& enemy) {
    SetLevel(kind, level);
    // Balls and missiles of the last trial would otherwise be counted with this one's, since they
    // are children of the same node.
    Launcher().Pooling();
    Level().damageHub->Pool();
    hits.clear();
    Ball& ball = ThrowUp(kind, 0);
    // The ball starts in column 0, away from the enemy, and the contact is made by this call. The
    // hits are therefore complete when Hit returns, and the caller may trigger the returned ball
    // again.
    ball.TriggerDamage(enemy.GetNode());
    return ball;
  }

  /// An enemy in row 4 at 40% of its HP.
  Enemy& Wounded() {
    Enemy& enemy = Put(4, 2);
    // 4,000,000 of 10,000,000, set without a hit so that nothing is recorded.
    enemy.Model().data.Hp = kToughHp / 5 * 2;
    return enemy;
  }
};

TEST_F(Passives, ChancesAreThoseOfTheTexts) {
  using Test = bool (*)(const DamageBall& first, int plainDamage);
  // These lambdas capture nothing, which is what lets them convert to the plain function pointer
  // used in the table.
  const Test frozen = [](auto& hit, int) { return hit.DebuffFrozen; };
  const Test burns = [](auto& hit, int) { return hit.DebuffBurn; };
  const Test shocks = [](auto& hit, int) { return hit.DebuffStatic; };
  const Test pierces = [](auto& hit, int) { return hit.DebuffPierce; };
  const Test bleeds = [](auto& hit, int) { return hit.DebuffBleed; };
  const Test weakens = [](auto& hit, int) { return hit.DebuffWeak; };
  const Test headshot = [](auto& hit, int) { return hit.HeadShot; };
  const Test kills = [](auto& hit, int) { return hit.Kill; };
  const Test raised = [](auto& hit, int plain) { return hit.Damage > plain; };
  const Test x400 = [](auto& hit, int plain) { return hit.Damage == 400 * plain; };
  const Test x5 = [](auto& hit, int plain) { return hit.Damage == 5 * plain; };
  // Whole-number arithmetic, as in the game's damage: a plain hit of 25 gives 62.
  const Test x2Point5 = [](auto& hit, int plain) { return hit.Damage == 5 * plain / 2; };
  const std::tuple<BallType, int, Test, double> rows[] = {
      {B_1, 1, burns, 100},    {B_2, 3, frozen, 5},      {B_2, 4, frozen, 10},
      {B_2, 8, frozen, 19},    {B_3, 7, shocks, 0},      {B_3, 8, shocks, 50},
      {B_4, 8, shocks, 50},    {B_8, 7, pierces, 0},     {B_8, 8, pierces, 50},
      {B_8, 12, pierces, 100}, {B_9, 3, bleeds, 0},      {B_9, 4, bleeds, 100},
      {B_9, 11, raised, 0},    {B_9, 12, raised, 25},    {B_10, 4, headshot, 8},
      {B_10, 8, headshot, 10}, {B_10, 12, headshot, 20}, {B_12, 7, x400, 0},
      {B_12, 8, x400, 25},     {B_12, 11, kills, 0},     {B_12, 12, kills, 10},
      {B_13, 7, shocks, 0},    {B_13, 8, shocks, 50},    {B_17, 8, x2Point5, 50},
      {B_17, 12, raised, 75},  {B_18, 7, weakens, 0},    {B_18, 8, weakens, 50},
      {B_19, 3, raised, 25},   {B_19, 4, raised, 50},    {B_19, 8, x5, 50},
      {B_19, 11, kills, 0},    {B_19, 12, kills, 10}};
  // A double, so that the percentage below is not cut to a whole number.
  constexpr double kTrials = 300;
  Switches().ignoreDamagePlayer = true;
  for (const auto& [kind, level, test, percent] : rows) {
    Clear();
    Enemy& enemy = Wounded();
    int seen = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
      Hit(kind, level, enemy);
      // The first hit is the one tested, whatever else the ball set off. If there were none, at
      // would throw rather than read past the end.
      seen += test(hits.at(0), ByLevel(kind, level));
    }
    // The expected spread of the measured percentage. For 50% it is about 2.9, which allows 11.5
    // points either way; for 0% and 100% it is zero, so a single exception among the trials fails
    // the row.
    const double deviation = std::sqrt(percent * (100 - percent) / kTrials);
    EXPECT_NEAR(100 * seen / kTrials, percent, 4 * deviation) << NameOf(kind) << " " << level;
  }
}

TEST_F(Passives, AilingAndWoundedEnemiesTakeMore) {
  // One enemy is wounded, burning and frozen together, so each row meets its condition, and the
  // level alone decides whether the bonus applies.
  Enemy& enemy = Wounded();
  enemy.DebuffControl().SetDebuff(DebuffType::Burn);
  enemy.DebuffControl().SetDebuff(DebuffType::Frozen);
  const std::tuple<BallType, int, int> percents[] = {{B_1, 7, 100},  {B_1, 8, 200},  {B_1, 12, 240},
                                                     {B_2, 11, 100}, {B_2, 12, 120}, {B_3, 3, 100},
                                                     {B_3, 4, 150},  {B_4, 4, 150}};
  for (const auto& [kind, level, percent] : percents) {
    Hit(kind, level, enemy);
    // The percentage is taken of the damage by level: B_2 deals 100% of it at level 11 and 120% at
    // 12. The ball's own hit is at the back, after any that it set off.
    EXPECT_EQ(hits.back().Damage, ByLevel(kind, level) * percent / 100) << NameOf(kind) << level;
  }
}

TEST_F(Passives, AHitSetsOffMoreAtHigherLevels) {
  struct Row {
    BallType kind;
    int level;
    int hitsAtOnce;
    /// Balls and missiles afterwards.
    int inFlight;
  };
  const Row rows[] = {{B_6, 3, 1, 2},  {B_6, 4, 1, 3},   {B_6, 8, 3, 3},  {B_13, 3, 2, 1},
                      {B_13, 4, 3, 1}, {B_13, 12, 9, 1}, {B_14, 7, 1, 2}, {B_14, 8, 1, 3}};
  Enemy& enemy = Put(4, 2);
  // A second enemy gives the extra strikes somewhere to go.
  Put(4, 3);
  for (const Row& row : rows) {
    SCOPED_TRACE(fmt::format("{} {}", NameOf(row.kind), row.level));
    Hit(row.kind, row.level, enemy);
    EXPECT_EQ(std::ssize(hits), row.hitsAtOnce);
    // The thrown ball is among the children, so the 1 of B_13 is that ball alone.
    EXPECT_EQ(Launcher().GetNode().ChildCount(), row.inFlight);
  }
}

TEST_F(Passives, ABombOfLevelTwelveBlastsTwiceAsHardTwiceAndBurnsOn) {
  Enemy& enemy = Put(4, 2);
  Ball& ball = Hit(B_11, 12, enemy);
  // With the one inside Hit, the ball touches the enemy three times. The first two each blast and
  // then deal the ball's own hit; by the third it is a B_0 that still burns.
  ball.TriggerDamage(enemy.GetNode());
  ball.TriggerDamage(enemy.GetNode());
  // Twice the factor of 6 that a blast has at level 1.
  const int blast = 12 * DamageFactory::GetBallDamage(B_11);
  EXPECT_THAT(Amounts(),
              ElementsAre(blast, ByLevel(B_11, 12), blast, ByLevel(B_11, 12), Base(B_0)));
  EXPECT_TRUE(hits.back().DebuffBurn);
}

TEST_F(Passives, TheGalePushesFurtherAndThenTheWholeColumn) {
  Enemy& behind = Put(3, 2);
  Put(5, 2);
  Enemy& enemy = Put(6, 2);
  Hit(B_5, 4, enemy);
  // The push takes time, so the row is read after it has ended.
  Wait(1);
  EXPECT_EQ(enemy.girdNote->row, 6) << "it has no room";
  Hit(B_5, 8, behind);
  Wait(1);
  // Two rows at level 8, from 3 to 1.
  EXPECT_EQ(behind.girdNote->row, 1);
  Hit(B_5, 12, enemy);
  Wait(1);
  // The enemy in row 5 blocked the way before. Reaching row 3 is possible only if that one is
  // pushed ahead as well.
  EXPECT_EQ(enemy.girdNote->row, 3);
}

TEST_F(Passives, TheRowBallsStrikeACrowdFromTheirSecondHit) {
  Enemy& enemy = Put(7, 0);
  for (int col = 1; col < 5; ++col) Put(7, col);
  Hit(B_16, 8, enemy).TriggerDamage(enemy.GetNode());
  // The first contact records one hit. The second strikes all five enemies of the row and then
  // adds the ball's own hit, for seven in all.
  EXPECT_EQ(hits.size(), 1u + 5 + 1);
  EXPECT_EQ(hits.back().Damage, ByLevel(B_16, 8) * 120 / 100);
  Hit(B_16, 12, enemy);
  EXPECT_THAT(Amounts(), ElementsAre(ByLevel(B_16, 12))) << "five are no longer a crowd";
}

TEST_F(Passives, TheHealerGivesTwiceAsMuchFromLevelEight) {
  Enemy& enemy = Put(4, 2);
  for (const auto& [level, percent] : {std::pair{7, 1}, {8, 2}}) {
    // Starting from 1 HP leaves room for the whole heal, which a full bar would cut off.
    HeroModel().currentHp = 1;
    Hit(B_20, level, enemy);
    // With a default of 1000 HP the hero ends at 11 from level 7 and at 21 from level 8.
    EXPECT_EQ(HeroModel().currentHp, 1 + HeroModel().data.HpDefault * percent / 100);
  }
}

TEST_F(Passives, ADrillOfLevelFourReachesAHiddenEnemyThatItMeetsFirst) {
  Enemy& enemy = Put(4, 2, kToughHp, EnemyDefine::U_9);
  enemy.Especially()->Shift();
  // Gives the enemy time to go into hiding before the first drill is thrown.
  Wait(2);
  for (const auto& [level, passes] : {std::pair{3, 0u}, {4, 2u}}) {
    SetLevel(B_8, level);
    ThrowUp(B_8, 2);
    ASSERT_TRUE(UntilBallsHome());
    // Level 3 goes past the hidden enemy without a hit. Level 4 hits on the way up and on the way
    // down. The list is not cleared between the two, which works because the first pass leaves it
    // empty.
    EXPECT_EQ(hits.size(), passes);
  }
}

}  // namespace
}  // namespace vantor

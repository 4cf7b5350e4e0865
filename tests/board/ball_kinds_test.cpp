/*
 * Throws balls of one kind at enemies in known cells and compares the recorded damage with that
 * kind's base. The fixture's listener fills `hits`, and Clear empties it along with the board, so
 * table rows do not add to one another. Tests that want the whole flight wait until the balls are
 * home, while those that want the first contact stop as soon as `hits` is no longer empty. Where
 * the target is not the one being hit directly, the HP it has lost is read instead.
 */
#include "board/attacks/ball_bomd.h"
#include "board/attacks/lasers.h"
#include "board/board_fixture.h"

namespace vantor {
namespace {

using enum BallType;
using testing::ElementsAre;

using BallKinds = BoardFixture;

TEST_F(BallKinds, EachDealsItsOwnDamageToALoneEnemy) {
  struct Row {
    BallType kind;
    /// In fifths of the kind's base; the second is for a kind that rolls.
    int fifths;
    // Zero means that the kind has one possible total.
    int orFifths = 0;
  };
  // The enemy stands in row 5. The drill passes it on the way up and on the way down.
  const Row rows[] = {{B_0, 5},   {B_1, 5},       {B_2, 5},      {B_3, 10},  {B_4, 10},
                      {B_5, 5},   {B_6, 20},      {B_7, 5},      {B_8, 10},  {B_8_1, 10},
                      {B_9, 5},   {B_11, 5 + 36}, {B_12, 1000},  {B_13, 15}, {B_14, 15},
                      {B_15, 25}, {B_16, 15},     {B_17, 10, 5}, {B_18, 5},  {B_19, 5, 10},
                      {B_20, 5},  {B_10, 5}};
  for (const Row& row : rows) {
    SCOPED_TRACE(NameOf(row.kind));
    Clear();
    Put(5, 2);
    ThrowUp(row.kind, 2);
    ASSERT_TRUE(UntilBallsHome());
    const std::vector<int> amounts = Amounts();
    // Five times the sum keeps the comparison in whole numbers. The bomb has 5 fifths for its own
    // hit and 36 for a blast of 6 times 6/5 of the base, so 41 in all. B_17 may come to 10 or 5; a
    // kind without a second value is compared with its first twice.
    EXPECT_THAT(std::reduce(amounts.begin(), amounts.end()) * 5,
                testing::AnyOf(row.fifths * Base(row.kind),
                               (row.orFifths ? row.orFifths : row.fifths) * Base(row.kind)));
  }
}

TEST_F(BallKinds, AVolleyOfEveryKindEndsAtEveryPassiveLevel) {
  for (int level : {4, 8, 12}) {
    SCOPED_TRACE(level);
    Clear();
    // With six columns this fills columns 0 to 4 in rows 1, 2, 3, 1, 2 and leaves the last column
    // open.
    for (int col = 0; col < kBoardColumns - 1; ++col) Put(1 + col % 3, col, 20'000);
    Put(4, 3, kToughHp, EnemyDefine::Boss_4);
    for (int index = 1; index < kBallTypeCount; ++index) {
      const auto kind = static_cast<BallType>(index);
      if (kind == B_6_1) continue;
      SetLevel(kind, level);
      Launcher().AddBall(kind, 2);
    }
    // Assigned on each pass: off at level 4, on at 8 and 12.
    Powers().P56Active = Powers().P29Active = Powers().P45Active = Powers().P58Active = level > 4;
    ASSERT_TRUE(PlayTurn(-55));
    EXPECT_FALSE(Launcher().HasBall());
  }
}

TEST_F(BallKinds, ThePassivesOfLevelTwelveChangeTheFirstHit) {
  struct Row {
    BallType kind;
    /// In halves of the damage by level.
    int halves;
    /// Before the ball's own: beams, bolts and blasts.
    int hitsBefore;
  };
  const Row rows[] = {{B_1, 4, 0}, {B_3, 4, 1},  {B_4, 4, 1},
                      {B_6, 6, 1}, {B_11, 2, 1}, {B_13, 2, 6}};
  for (const Row& row : rows) {
    SCOPED_TRACE(NameOf(row.kind));
    Clear();
    SetLevel(row.kind, 12);
    Put(5, 2);
    ThrowUp(row.kind, 2);
    // The wait ends on the step of the first contact, so beams, bolts and blasts of that step are
    // counted and later hits are not.
    ASSERT_TRUE(WaitFor([&] { return !hits.empty(); }));
    EXPECT_EQ(std::ssize(hits), row.hitsBefore + 1);
    // Level 12 is eleven steps of a fifth above the base, or 16/5 of it. With a base of 50 that is
    // 160, and the 6 halves of B_6 make it 480. The ball's own hit is recorded last, so it is at
    // the back.
    EXPECT_EQ(hits.back().Damage, Base(row.kind) * 16 / 5 * row.halves / 2);
  }
}

TEST_F(BallKinds, ALevelTwelveLavaBallFinishesANearlyDeadEnemy) {
  SetLevel(B_7, 12);
  // The HP is 3.5 times the base and the hit takes 3.2 times. With a base of 50, 160 of 175 are
  // gone, and the 15 left must be finished by the passive.
  const Ref<Enemy> enemy = ThisLife(Put(5, 2, Base(B_7) * 7 / 2));
  ThrowUp(B_7, 2);
  ASSERT_TRUE(WaitFor([&] { return !hits.empty(); }));
  EXPECT_TRUE(enemy->Died());
}

TEST_F(BallKinds, LevelAndTheHerosBonusAddToTheBase) {
  SetLevel(B_20, 5);
  HeroModel().AddDamage(50);
  Put(5, 2);
  ThrowUp(B_20, 2);
  ASSERT_TRUE(WaitFor([&] { return !hits.empty(); }));
  // Bonuses are summed before they are applied: four level steps give 4/5 and the hero 1/2, so the
  // factor is 2.3. Multiplied one after the other they would give 2.7.
  EXPECT_THAT(Amounts(), ElementsAre(Base(B_20) * 23 / 10));
}

TEST_F(BallKinds, TheBombBlastsItsBlockOnceAndIsABombAgainNextTime) {
  Put(5, 2);
  // The blast around the target at row 5, column 2 reaches two rows and two columns on, but not
  // two columns back.
  const Enemy& inside = Put(7, 4);
  const Enemy& outside = Put(5, 0);
  const int blast = 6 * (Base(B_11) + Base(B_11) / 5);
  for (int turn = 1; turn <= 2; ++turn) {
    const Ball& ball = ThrowUp(B_11, 2);
    // The ball turns into B_0 once it has blasted. The second throw must start as a bomb again, or
    // the total below would stay at one blast.
    ASSERT_TRUE(WaitFor([&] { return ball.type == B_0; }));
    ASSERT_TRUE(UntilBallsHome());
    EXPECT_EQ(Lost(inside), turn * blast);
  }
  EXPECT_EQ(Lost(outside), 0);
}

TEST_F(BallKinds, ADroppedBombStillBlastsWhenItsTargetDiesFirst) {
  Enemy& target = Put(3, 2, 1);
  const Enemy& neighbour = Put(3, 3);
  BallBomd::Spawn().StartAnim(&target, 70, false);
  // The target has 1 HP and dies while the bomb is still on its way.
  target.TakeDamage(DamageBall(1));
  Wait(0.5f);
  EXPECT_EQ(Lost(neighbour), 70);
}

TEST_F(BallKinds, TheMissileGoesForTheWeakestAndAddsNoCombo) {
  Put(5, 2);
  const Enemy& weakest = Put(1, 5, 9000);
  ThrowUp(B_6, 2);
  ASSERT_TRUE(UntilBallsHome());
  // Lost measures from kToughHp and this enemy started with 9000, so its HP is read directly.
  EXPECT_EQ(weakest.Model().data.Hp, 9000 - 2 * Base(B_6));
  EXPECT_EQ(std::ranges::count_if(hits, &DamageBall::AddCombo), 1);
}

TEST_F(BallKinds, ABackstabFromAboveHasABaseOfAThousand) {
  Put(5, 2);
  // Heading 0 is straight up, so 180 from row 3 brings the ball down on the enemy in row 5.
  Throw(B_9, CellCentre(3, 2), 180);
  ASSERT_TRUE(WaitFor([&] { return !hits.empty(); }));
  EXPECT_THAT(Amounts(), ElementsAre(1000));
}

TEST_F(BallKinds, ASplitterWithNoOtherKindEquippedBreaksIntoMiniBalls) {
  // With B_14 in every slot of every combo there is no other kind to split into.
  DataDynamic::BallData().ListCombo.fill({B_14, B_14, B_14, B_14, B_14});
  SetLevel(B_14, 4);
  Put(5, 2);
  for (int ball = 0; ball < 8; ++ball) ThrowUp(B_14, 2);
  EXPECT_TRUE(UntilBallsHome());
}

TEST_F(BallKinds, ALaserHitsABossOnceThroughAnyOfItsCells) {
  const Enemy& boss = Put(2, 2, kToughHp, EnemyDefine::Boss_4);
  // The beam runs along row 3 and the next one along column 3. Neither crosses the cell the boss
  // was put in, only others that it covers, and the damage must count once however many of them
  // are crossed.
  HLaser::SpawnHLaser(10, &Put(3, 0), false);
  EXPECT_EQ(Lost(boss), 10);
  VLaser::SpawnVLaser(7, &Put(6, 3), false);
  EXPECT_EQ(Lost(boss), 17);
}

TEST_F(BallKinds, NumbersShowTheHitForAMoment) {
  Enemy& enemy = Put(3, 2);
  enemy.TakeDamage({12345, enemy.Position(), false});
  Wait(0.3f);
  EXPECT_TRUE(Sees("-12.3k"));
  // Altogether 0.65 seconds after the hit, by which time the number has faded out.
  Wait(0.35f);
  EXPECT_FALSE(Sees("-12.3k"));

  DamageBall headshot(1, enemy.Position(), false);
  headshot.HeadShot = true;
  enemy.TakeDamage(headshot);
  Wait(0.3f);
  EXPECT_TRUE(Sees("HEADSHOT"));
}

}  // namespace
}  // namespace vantor

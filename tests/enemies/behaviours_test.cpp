/*
 * Stages single enemies on a bare board and checks what their kinds do in the enemies' turn, when
 * hit and when they die. A test places units with Place, lets turns go by with PassTurn or hits a
 * unit directly, then compares HP, cells, the kinds left on the board, and the `blows` and
 * `deaths` gathered by the fixture's listeners. Death effects and jumps take time, so a wait comes
 * before those checks.
 */
#include <numeric>

#include "board/cells/note_vfx.h"
#include "enemies/enemy_fixture.h"
#include "powerups/powerup_hub.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using BehavioursTest = EnemyFixture;

TEST_F(BehavioursTest, ShootersKeepTheirRhythms) {
  struct Case {
    EnemyDefine kind;
    // One entry for each turn; its length also sets how many turns are played.
    std::vector<int> damageByTurn;
    bool hesitates = false;
  };
  // The units get damage 12, so a blow of 2 is a sixth of it, U_15 deals it whole and Boss_15
  // deals it twice.
  const Case cases[] = {
      {U_2, {2, 2, 2, 2, 2}},         {U_12, {2, 2, 2, 2, 2}},    {U_14, {0, 2, 0, 2, 0}},
      {U_15, {0, 0, 0, 12, 0}},       {Boss_2, {2, 2, 2, 2, 2}},  {Boss_3, {0, 2, 0, 2, 0}},
      {Boss_6, {0, 2, 0, 2, 0}},      {Boss_8, {0, 2, 0, 2, 0}},  {Boss_9, {0, 0, 2, 0, 2}},
      {Boss_12, {0, 2, 0, 2, 0}},     {Boss_14, {0, 2, 0, 0, 2}}, {Boss_15, {0, 0, 0, 24, 0}},
      {Boss_2, {2, 0, 2, 0, 2}, true}};
  StartEmptyBattle();
  for (const Case& shooter : cases) {
    ClearBoard();
    // Written for each case, because one battle serves them all. With it on, Boss_2 goes from a
    // shot in every turn to one in every second turn.
    Level().powerupHub->Model().P98Active = shooter.hesitates;
    Place(shooter.kind, 1, 2, kSturdyHp, 12);
    std::vector<int> taken;
    while (taken.size() < shooter.damageByTurn.size()) {
      PassTurn();
      // Adds up all blows of the turn and gives 0 when there were none. The list is then emptied,
      // so that the next entry starts afresh.
      taken.push_back(std::reduce(blows.begin(), blows.end()));
      blows.clear();
    }
    EXPECT_EQ(taken, shooter.damageByTurn) << NameOf(shooter.kind);
  }
}

TEST_F(BehavioursTest, ShieldsGhostsAndStoneTurnRealBallsAway) {
  StartEmptyBattle();
  /// Whether a straight shot from below hurts it, in each of three turns.
  const auto hurtByTurn = [this](EnemyDefine kind) {
    ClearBoard();
    const Ref<Enemy> enemy = Place(kind, 1, 2);
    std::vector<bool> hurt;
    for (int turn = 0; turn < 3; ++turn) {
      const int before = Hp(enemy);
      // Put under the enemy again in each turn, so that the shot runs up its column wherever the
      // hero stood before.
      Level().playerView->GetNode().SetPosition({Cell(1, 2).Position().x, kHeroStart.y});
      PlayTurn(0);
      hurt.push_back(Hp(enemy) < before);
    }
    return hurt;
  };
  for (const EnemyDefine kind : {U_9, U_10, Boss_9, Boss_10}) {
    // The form changes with each turn: open, closed, then open again.
    EXPECT_THAT(hurtByTurn(kind), ElementsAre(true, false, true)) << NameOf(kind);
  }
  EXPECT_THAT(hurtByTurn(Boss_7), testing::Each(false));
  EXPECT_THAT(hurtByTurn(U_7), testing::Each(false));

  // The last call cleared the board before placing U_7, so the front enemy is that one. It turned
  // away the shots from below, but a blow from the left costs it the full 100.
  const Ref<Enemy> guard = Hub().AllEnemy().front();
  guard->TakeDamage(DamageBall(100, DamageDir::Left, {}, false, false, BallType::B_0));
  EXPECT_EQ(Hp(guard), kSturdyHp - 100);
}

TEST_F(BehavioursTest, ASecondFormDoesNotOutliveItsEnemy) {
  StartEmptyBattle();
  const Ref<Enemy> ghost = Place(U_9, 1, 1);
  PassTurn();
  ASSERT_EQ(ghost->GetNode().Layer(), Layers::kIgnoreDamage);
  Hit(ghost, 1, &DamageBall::DebuffBurn);
  EXPECT_EQ(Hp(ghost), kSturdyHp - 1) << "a hit without a ball finds it";

  // Kept only to compare addresses. The hub hands the same object out again, and the check proves
  // it, so a layer or a burn left from the first life would show in the second.
  const Enemy* body = ghost.Get();
  ClearBoard();
  const Ref<Enemy> next = Place(U_9, 1, 1);
  ASSERT_EQ(next, body);
  EXPECT_EQ(next->GetNode().Layer(), Layers::kEnemy);
  EXPECT_FALSE(next->DebuffControl().HasDebuff());
}

TEST_F(BehavioursTest, ABombKillsTheUnitsAroundItAndHurtsAHeroBesideIt) {
  StartEmptyBattle();
  // The units at (6,0) and (7,2) touch the bomb and die with it, which makes three deaths. U_3 is
  // two columns away, and Boss_4 is spared although its block reaches the bomb's neighbours. The
  // hero takes 30, three times the bomb's damage of 10.
  const Ref<Enemy> bomb = Place(U_13, 7, 1);
  Place(U_1, 6, 0);
  Place(U_16, 7, 2);
  Place(U_3, 7, 3);
  Place(Boss_4, 5, 1);
  Hit(bomb, kSturdyHp);
  Wait(0.1f);
  EXPECT_THAT(Kinds(), ElementsAre(U_3, Boss_4));
  EXPECT_THAT(blows, ElementsAre(30));
  EXPECT_EQ(deaths, 3);
}

TEST_F(BehavioursTest, TheGolemsBlastReachesOneCellRoundItsBlock) {
  StartEmptyBattle();
  // The golem covers (3,2) to (4,3), so its blast spans rows 2 to 5 and columns 1 to 4. The two
  // U_1 stand on opposite corners of that area, and the two U_16 one cell outside it.
  const Ref<Enemy> golem = Place(Boss_13, 3, 2);
  Place(U_1, 2, 1);
  Place(U_1, 5, 4);
  Place(U_16, 6, 3);
  Place(U_16, 3, 0);
  golem->KIll();
  Wait(0.1f);
  EXPECT_THAT(Kinds(), ElementsAre(U_16, U_16));
  EXPECT_THAT(blows, testing::IsEmpty());
}

TEST_F(BehavioursTest, FrostKeepsAGhostAndAGargoyleInTheirForms) {
  StartEmptyBattle();
  for (const EnemyDefine kind : {U_9, U_10}) {
    ClearBoard();
    const Ref<Enemy> enemy = Place(kind, 1, 1);
    PassTurn();
    Hit(enemy, 1, &DamageBall::DebuffFrozen);
    // Lands on the cell that the enemy reached in the first turn and throws it up to row 0. Being
    // frozen, it neither steps down nor changes form in the next turn.
    Place(Boss_4, 2, 1);
    PassTurn();
    EXPECT_EQ(enemy->girdNote->row, 0) << "the boss has displaced it";
    EXPECT_NE(enemy->GetNode().Layer(), Layers::kEnemy) << NameOf(kind);
  }
}

TEST_F(BehavioursTest, EachPowerupMakesOnlyItsOwnSortOfAttackerMiss) {
  StartEmptyBattle();
  constexpr int kTries = 400;
  const auto misses = [this](EnemyDefine kind) {
    int count = 0;
    for (int i = 0; i < kTries; ++i) {
      // A fresh attacker for each try, so that the state of the last one cannot count again.
      ClearBoard();
      const Ref<Enemy> attacker = Place(kind, 7, 0);
      attacker->CheckAttack();
      count += attacker->State() != EnemyState::Attack;
    }
    return count;
  };
  PowerupModel& powerups = Level().powerupHub->Model();
  powerups.P37Active = true;
  // One miss in five gives 80 of 400 with a standard deviation of 8, so a margin of 30 seldom
  // fails by chance.
  EXPECT_NEAR(misses(U_2), kTries / 5, 30);
  EXPECT_EQ(misses(U_1), 0);
  std::swap(powerups.P37Active, powerups.P38Active);
  EXPECT_NEAR(misses(U_1), kTries / 5, 30);
  EXPECT_EQ(misses(U_2), 0);
}

TEST_F(BehavioursTest, SplittersLeaveTheirYoungEvenIfTheCellIsTakenMeanwhile) {
  StartEmptyBattle();
  Hit(Place(U_5_1, 5, 0, 200), 200);
  Hit(Place(U_4_1, 5, 1, 300), 300);
  Wait(0.3f);
  // The young are still in the air, and onJump marks the cells they are heading for. Each gets a
  // unit with 1 HP, yet all three young must land: two with 100 HP from the 200, one with 300.
  for (const Ref<GirdNote>& cell : Level().gird->listNote) {
    if (cell->onJump) Place(U_16, cell->row, cell->col, 1);
  }
  Wait(2);
  std::vector<int> hps;
  for (Enemy* enemy : Hub().AllEnemy()) hps.push_back(Hp(enemy));
  EXPECT_THAT(Kinds(), UnorderedElementsAre(U_16, U_16, U_16, U_5_2, U_5_2, U_4_2));
  EXPECT_THAT(hps, UnorderedElementsAre(1, 1, 1, 100, 100, 300));
  EXPECT_TRUE(PassTurn());
}

TEST_F(BehavioursTest, HealersAndSummonersHelpTheirSide) {
  StartEmptyBattle();
  const Ref<Enemy> worst = Place(U_1, 1, 0, 200);
  const Ref<Enemy> grazed = Place(U_1, 1, 1, 200);
  Hit(worst, 150);
  Hit(grazed, 80);
  Hit(Place(U_6, 1, 3, 500), 400);
  Place(U_8, 1, 5, 1000);
  PassTurn();
  // The worst hurt rises from 50 to 100, and the other stays at 120. The newest unit, brought by
  // U_8, has 250 HP, a quarter of its maker's 1000.
  EXPECT_EQ(Hp(worst), 100);
  EXPECT_EQ(Hp(grazed), 120);
  EXPECT_EQ(Hp(Hub().AllEnemy().back()), 250);

  ClearBoard();
  Place(Boss_6, 1, 0, 1000);
  const Ref<Enemy> weakest = Place(U_1, 4, 4, 500);
  const Ref<Enemy> beside = Place(U_1, 3, 5, 500);
  Hit(weakest, 400);
  Hit(beside, 50);
  PassTurn();
  EXPECT_EQ(Hp(weakest), 200);
  // Healing stops at the full HP: this one goes from 450 to 500, while the weakest gains 100.
  EXPECT_EQ(Hp(beside), 500);
}

TEST_F(BehavioursTest, SmokeGoesWithItsMaker) {
  const auto clouds = [] {
    return std::ranges::count_if(Level().gird->listNote,
                                 [](const auto& cell) { return !cell->noteVFXes.empty(); });
  };
  StartEmptyBattle();
  const Ref<Enemy> puffball = Place(U_14, 2, 2);
  BeginEnemyTurn();
  // Stops within the enemies' turn, when the smoke lies on the 3 by 3 cells round its maker.
  UntilStatus(WaveStatus::CheckLose);
  EXPECT_EQ(clouds(), 9);
  ReachTurn();
  Hit(puffball, kSturdyHp);
  Step();
  EXPECT_EQ(clouds(), 0);
}

TEST_F(BehavioursTest, ALandingBossDisplacesUnitsAndCrushesThoseWithNowhereToGo) {
  StartEmptyBattle();
  // Leaves (0,0) as the one free cell of the top row. The boss covers (2,2) to (3,3), so of the
  // two units under it the first takes that cell and the second is crushed.
  for (int col = 1; col < kBoardColumns; ++col) Place(U_16, 0, col);
  const Ref<Enemy> jumper = Place(U_1, 2, 2);
  const Ref<Enemy> crushed = Place(U_1, 3, 3);
  const Ref<Enemy> boss = Place(Boss_4, 2, 2);
  Wait(1);
  EXPECT_EQ(jumper->girdNote, &Cell(0, 0));
  EXPECT_TRUE(crushed->Died());
  EXPECT_EQ(Cell(2, 2).enemy, boss);
  PassTurn();
  EXPECT_EQ(jumper->girdNote, &Cell(1, 0));
}

}  // namespace
}  // namespace vantor

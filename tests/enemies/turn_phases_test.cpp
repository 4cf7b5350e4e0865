/*
 * Plays whole enemy turns on a real board and checks that each phase ends and the turn comes back
 * to the player, whatever happens to an enemy on the way. The suite over kinds runs the same
 * script for each value of EnemyDefine: it places one enemy, plays until a chosen state, strikes
 * it with an entry of the mishap table, then finishes that turn and one more before looking at the
 * board. The fixture tests after it check single rules of the phases: order of strikes, frost,
 * stones, pausing and reviving. The blows list from the fixture is their main evidence, and damage
 * values are often chosen so that a blow tells who dealt it.
 */
#include "board/cells/note_vfx.h"
#include "data/data_constants.h"
#include "enemies/enemy_fixture.h"

namespace vantor {
namespace {

/// Something that befalls an enemy in the middle of a step.
struct Mishap {
  const char* name;
  void (*strike)(Enemy&);
};

// The flag is a template argument, so each instantiation is a plain function that fits the strike
// pointer of a Mishap.
template <bool DamageBall::*flag>
void HitWith(Enemy& enemy) {
  DamageBall hit(1);
  hit.*flag = true;
  enemy.TakeDamage(hit);
}

void Push(Enemy& enemy) {
  const int col = enemy.LastNote()->col;
  EnemyHub::PushEnemyColum(col, 2);
  EnemyHub::SetPushColum(col);
  enemy.TakeDamage(DamageBall(1));
}

// The hit comes first, since its one point of damage could already kill an enemy with 1 HP.
// Afterwards the enemy is left alive with 1 HP, for the burn to finish.
void BurnToDeath(Enemy& enemy) {
  HitWith<&DamageBall::DebuffBurn>(enemy);
  enemy.Model().data.Hp = 1;
}

void LandOnLava(Enemy& enemy) {
  enemy.Model().data.Hp = 1;
  NoteVFX::Lay(HazardKind::Lava, *enemy.LastNote());
}

// Entries without captures convert to plain function pointers. "killed" reads Hp at the moment of
// the strike, so its damage matches whatever is left by then.
constexpr Mishap kMishaps[] = {
    {"frozen", HitWith<&DamageBall::DebuffFrozen>},
    {"shocked", HitWith<&DamageBall::DebuffStatic>},
    {"pushed", Push},
    {"burnt", BurnToDeath},
    {"given lava", LandOnLava},
    {"killed", [](Enemy& enemy) { enemy.TakeDamage(DamageBall(enemy.Model().data.Hp)); }},
    {"swept away", [](Enemy& enemy) { enemy.KillByReviva(); }},
};

class EveryKindTest : public EnemyFixture, public testing::WithParamInterface<int> {
 protected:
  EveryKindTest() { options.fps = 30; }

  EnemyDefine Kind() const { return static_cast<EnemyDefine>(GetParam()); }
  int ExitRow() const { return kBoardRows - (IsBossKind(Kind()) ? 2 : 1); }
  // Tells whether an attack from row 2 can be awaited at all. For other kinds PlayUntil would run
  // out of turns there and fail the test.
  bool CastsFromAfar() const {
    return DataConstants::EnemyData().GetEnemyInfo(Kind()).LongRangeAttack() || Kind() == U_6 ||
           Kind() == U_8;
  }

  /// Plays turns until the enemy is in that state; the slowest kinds attack in their fourth.
  bool PlayUntil(const Ref<Enemy>& enemy, EnemyState state) {
    for (int turn = 0; turn < 4; ++turn) {
      BeginEnemyTurn();
      // The player's turn also ends the wait, so a turn in which the enemy never enters the state
      // leads on to the next one. On success the turn is left unfinished, for the caller to strike
      // in the middle of it.
      WaitFor([&] { return !enemy || enemy->State() == state || IsPlayersTurn(); });
      if (enemy && enemy->State() == state) return true;
      if (!ReachTurn()) break;
    }
    return false;
  }

  /// Every enemy stands still on a cell that names it, and no cell names anybody else.
  static void ExpectTidyBoard() {
    const EnemyHub::Enemies living = Hub().AllEnemy();
    EXPECT_EQ(Hub().GetNode().ChildCount(), std::ssize(living));
    for (const Enemy* enemy : living) {
      EXPECT_EQ(enemy->girdNote->enemy, enemy);
      const Vec2 place = enemy->IsBoss() ? enemy->girdBoss->Postion() : enemy->girdNote->Position();
      EXPECT_LT(glm::distance(enemy->Position(), place), 0.01f);
      EXPECT_TRUE(enemy->Control().IsAtRest());
    }
    // The loop proves that each living enemy is named by its cell; this count proves the reverse.
    // One living enemy and two taken cells, for instance, means that a cell was not released. A
    // boss counts for one cell too.
    const auto taken = [](const Ref<GirdNote>& cell) { return static_cast<bool>(cell->enemy); };
    EXPECT_EQ(std::ranges::count_if(Level().gird->listNote, taken), std::ssize(living));
  }

  // A failed ASSERT returns from this function only: the remaining mishaps are skipped, but the
  // test goes on with its next call.
  void ExpectTurnsGoOn(int row, EnemyState step, float secondsIn) {
    for (const Mishap& mishap : kMishaps) {
      SCOPED_TRACE(fmt::format("{} {} s into its {} from row {}", mishap.name, secondsIn,
                               step == EnemyState::Move ? "move" : "attack", row));
      ClearBoard();
      const Ref<Enemy> enemy = Place(Kind(), row, 2);
      ASSERT_TRUE(PlayUntil(enemy, step));
      Wait(secondsIn);
      // Checked again after the wait, so that no mishap is struck once the step is already over.
      ASSERT_EQ(enemy->State(), step);
      mishap.strike(*enemy);

      // ReachTurn finishes the turn that was struck, and PassTurn plays a full one with the
      // effects still on the enemy. The last second lets movement settle before positions are
      // compared.
      ASSERT_TRUE(ReachTurn());
      ASSERT_TRUE(PassTurn());
      Wait(1);
      ExpectTidyBoard();
    }
  }
};

// The autoplayer fails the test if a turn stands still.
TEST_P(EveryKindTest, EndsEveryPhaseWhateverBefallsItMidStep) {
  // With seven mishaps and three or four calls, each kind goes through 21 or 28 runs.
  StartEmptyBattle();
  ExpectTurnsGoOn(2, EnemyState::Move, 0.1f);
  if (CastsFromAfar()) ExpectTurnsGoOn(2, EnemyState::Attack, 0.1f);
  ExpectTurnsGoOn(ExitRow(), EnemyState::Attack, 0);
  ExpectTurnsGoOn(ExitRow(), EnemyState::Attack, 0.2f);
}

TEST_P(EveryKindTest, HurtsTheHeroWhenLeftAlone) {
  StartEmptyBattle();
  Place(Kind(), ExitRow(), 2);
  // Stops at the first turn with a blow. There must be exactly one: afterwards a boss still
  // stands, while a unit has left the board without counting as a death.
  for (int turn = 0; turn < 4 && blows.empty(); ++turn) ASSERT_TRUE(PassTurn());
  EXPECT_THAT(blows, testing::ElementsAre(testing::Gt(0)));
  EXPECT_EQ(std::ranges::count(Kinds(), Kind()), IsBossKind(Kind()) ? 1 : 0);
  EXPECT_EQ(deaths, 0);
}

INSTANTIATE_TEST_SUITE_P(Enemies, EveryKindTest, testing::Range(0, kEnemyKindCount),
                         [](const auto& kind) {
                           return std::string(kEnemyDefineNames[kind.param]);
                         });

using TurnPhasesTest = EnemyFixture;

TEST_F(TurnPhasesTest, TheLastRowStrikesFromTheLeftBeforeAnythingMoves) {
  StartEmptyBattle();
  const Ref<Enemy> behind = Place(U_1, 3, 0);
  // Damage is 10 plus the column, and the columns are placed out of order, so blows of 11, 12, 14
  // prove an order from left to right, not one of placement.
  for (const int col : {4, 1, 2}) Place(U_1, 7, col, kSturdyHp, 10 + col);
  std::vector<double> times;
  Bus().AddListener<EventKey::EventPlayerTakeDamage>(ear, [&] { times.push_back(Time::Now()); });

  BeginEnemyTurn();
  UntilStatus(WaveStatus::CheckLose);
  ASSERT_THAT(blows, testing::ElementsAre(11, 12, 14));
  EXPECT_NEAR(times[2] - times[0], 1, 0.1);
  EXPECT_EQ(behind->girdNote->row, 3);
  EXPECT_THAT(Kinds(), testing::ElementsAre(U_1));
  EXPECT_EQ(deaths, 0);
}

TEST_F(TurnPhasesTest, AnAttackAskedForOnTheBusGoesCellByCell) {
  StartEmptyBattle();
  Place(U_1, 3, 0);
  Place(U_1, 7, 5, kSturdyHp, 15);
  Place(U_1, 7, 0);
  bool ended = false;
  Bus().AddListener(EventKey::EndAttack, ear, [&] { ended = true; });
  Bus().Dispatch(EventKey::StartAttack);
  EXPECT_TRUE(WaitFor([&] { return ended; }, 5));
  EXPECT_THAT(blows, testing::ElementsAre(10, 15));
}

TEST_F(TurnPhasesTest, AFrozenUnitInTheLastRowNeitherStrikesNorLetsTheWaveAdvance) {
  StartEmptyBattle();
  Hit(Place(U_1, 7, 0), 1, &DamageBall::DebuffFrozen);
  const int wave = Wave();
  PassTurn();
  EXPECT_THAT(blows, testing::IsEmpty());
  EXPECT_EQ(Wave(), wave);
  PassTurn();
  EXPECT_THAT(blows, testing::ElementsAre(10));
}

TEST_F(TurnPhasesTest, AUnitStepsLeftRoundAStoneOnlyOnce) {
  StartEmptyBattle();
  Cell(4, 5).SetStone(true);
  const Ref<Enemy> unit = Place(U_1, 3, 5);
  PassTurn();
  EXPECT_EQ(unit->girdNote, &Cell(3, 4));
}

TEST_F(TurnPhasesTest, APausedFlightGoesOnAfterwards) {
  StartEmptyBattle();
  const Ref<Enemy> boss = Place(Boss_4, 6, 0);
  // The extra parentheses keep the comma operator from splitting the macro's argument.
  ASSERT_TRUE((BeginEnemyTurn(), WaitFor([&] { return boss->State() == EnemyState::Attack; })));
  Wait(0.2f);
  Bus().Dispatch(EventKey::Pause);
  Wait(2);
  EXPECT_THAT(blows, testing::IsEmpty());
  Bus().Dispatch(EventKey::Resume);
  ReachTurn();
  EXPECT_THAT(blows, testing::ElementsAre(10));
  EXPECT_EQ(Hub().Boss(), boss.Get());
}

TEST_F(TurnPhasesTest, ShootersStillShootAfterEitherRevive) {
  StartEmptyBattle();
  Switches().ignoreDamageEnemy = false;
  DataDynamic::StoreData().Gem = 100;
  for (const char* revive : {"ReviveByAds", "ReviveByGem"}) {
    SCOPED_TRACE(revive);
    ClearBoard();
    Level().playerView->Model().CanRevive = true;
    const Ref<Enemy> boss = Place(Boss_2, 1, 0, kSturdyHp, kSturdyHp);
    Place(U_2, 1, 4);
    BeginEnemyTurn();
    ASSERT_TRUE(WaitFor([&] { return CanTap(revive); }));
    // Lowered before the revive is tapped, because the damage that brought up the offer would fell
    // the hero again on the next shot.
    boss->Model().damage = 10;
    Wait(1);
    Tap(revive);
    ASSERT_TRUE(ReachTurn());
    blows.clear();
    ASSERT_TRUE(PassTurn());
    EXPECT_EQ(blows.size(), Kinds().size());
  }
  EXPECT_THAT(Kinds(), testing::ElementsAre(Boss_2));
}

}  // namespace
}  // namespace vantor

/*
 * Checks the board's rules for movement, area queries and hazards on small layouts. In a map
 * string each group is a row from the top, each character a column, and 1 marks a stone. Most
 * tests ask the cells directly without playing a turn; a landing boss needs time to pass, and
 * hazards count down on StartWave events sent by hand.
 */
#include "board/board_fixture.h"
#include "board/cells/note_vfx.h"
#include "board/damage/damage_factory.h"

namespace vantor {
namespace {

using Cells = BoardFixture;

TEST_F(Cells, WalkersStepRoundAStoneRightFirst) {
  Clear("000000 000000 100101");
  // The stones of row 2 are in columns 0, 3 and 5. A walker above column 0 goes right; above
  // column 5 there is no cell to the right, so it goes left.
  EXPECT_EQ(Cell(1, 0).GetNextNote(), &Cell(1, 1));
  EXPECT_EQ(Cell(1, 5).GetNextNote(), &Cell(1, 4));
  EXPECT_EQ(Cell(7, 1).GetNextNote(), nullptr);

  Put(1, 4);
  EXPECT_EQ(Cell(1, 3).GetNextNote(), &Cell(1, 2));
  // A step to the left also needs the cell beyond it.
  Put(1, 1);
  EXPECT_EQ(Cell(1, 3).GetNextNote(), nullptr);
}

TEST_F(Cells, ABossStepsAsideOnlyForTwoStones) {
  Clear("000000 000000 000000 100011");
  // A boss covers two columns. Below this one column 0 is stone and column 1 is free, so it waits.
  // Columns 1 and 2 are both free, so the next one steps down, and columns 4 and 5 are both stone,
  // so the last steps aside.
  EXPECT_EQ(Board().GetNextGirdBoss(*Cell(1, 0).girdBoss), nullptr);
  EXPECT_EQ(Board().GetNextGirdBoss(*Cell(1, 1).girdBoss), Cell(2, 1).girdBoss.Get());
  EXPECT_EQ(Board().GetNextGirdBoss(*Cell(1, 4).girdBoss), Cell(1, 3).girdBoss.Get());
}

TEST_F(Cells, QueriesStopAtTheEdges) {
  EXPECT_EQ(Board().GetSquareGridNotes(Cell(0, 0), 2).size(), 7u);
  EXPECT_EQ(Board().GetSmokeB14Zone(Cell(0, 0)).size(), 9u);
  EXPECT_EQ(Board().Get3Size(Cell(7, 2)).size(), 6u);
  EXPECT_EQ(Board().GetGirdById(8, 0), nullptr);
  EXPECT_EQ(Board().GetGirdBoss(kBlockCount), nullptr);
  // This query keeps null entries for cells off the board, so its callers have to test for them.
  EXPECT_EQ(std::ranges::count(Board().GetNotes(8, 1), nullptr), 2);
}

TEST_F(Cells, ALandingBossKeepsItsCellAndSendsAUnitElsewhereOnTheBoard) {
  const Enemy& unit = Put(2, 2);
  const Enemy& boss = Put(2, 2, kToughHp, EnemyDefine::Boss_4);
  Wait(2);
  EXPECT_EQ(Cell(2, 2).enemy, &boss);
  ASSERT_TRUE(unit.girdNote);
  EXPECT_EQ(unit.girdNote->enemy, &unit);
  // The unit must also be clear of the other cells that the boss covers.
  EXPECT_FALSE(unit.girdNote->hasBoss);
}

TEST_F(Cells, LavaStrikesOnceEvenUnderSmoke) {
  Enemy& enemy = Put(1, 0);
  GirdNote& cell = Cell(4, 4);
  NoteVFX::Lay(HazardKind::Lava, cell);
  NoteVFX::Lay(HazardKind::Smoke, cell);
  cell.EnemySelected(&enemy);
  // The second entry must do no damage: the lava is spent by the first, and one hazard is left in
  // the cell.
  cell.EnemySelected(&enemy);
  EXPECT_THAT(Amounts(), testing::ElementsAre(DamageFactory::GetDamage(BallType::B_7)));
  EXPECT_EQ(cell.noteVFXes.size(), 1u);
}

TEST_F(Cells, HazardsClearAfterTheirWaves) {
  GirdNote& cell = Cell(4, 4);
  NoteVFX::Lay(HazardKind::Smoke, cell, 1, true);
  NoteVFX::Lay(HazardKind::Lava, cell);
  NoteVFX::Lay(HazardKind::Lava, cell, 1, true);
  NoteVFX::Lay(HazardKind::Lava, cell).SetCountWave(4);
  // The number left after one more wave start, for five in a row. The last step removes nothing.
  for (std::size_t left : {3, 3, 2, 1, 1}) {
    Bus().Dispatch(EventKey::StartWave);
    EXPECT_EQ(cell.noteVFXes.size(), left);
  }
}

}  // namespace
}  // namespace vantor

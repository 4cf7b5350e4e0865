#pragma once

#include <vector>

#include "board/cells/gird_boss.h"
#include "board/cells/gird_note.h"
#include "engine/math/colour.h"

namespace vantor {

class Ball;

/// The last hit on the board, which the combo's drops and strikes refer to.
struct GirdControl {
  Ref<GirdNote> girdLastTakeDamage;
  Ref<Enemy> enemy;
  Ref<Ball> ball;

  void SetGirdTakeDamage(GirdNote* cell, Enemy* hitEnemy, Ball* hitBall);
};

/// The battle board: its cells, its boss blocks, and every question about them as a whole. A random
/// query with no candidate answers null.
class GirdView final : public Component {
 public:
  using Cells = std::vector<GirdNote*>;

  /// The two colours of the checker pattern; the zone's background sets them.
  Colour normal = kWhite;
  Colour highrLight = kWhite;
  /// Row by row from the far end.
  std::vector<Ref<GirdNote>> listNote;
  /// Indexed by block id.
  std::vector<Ref<vantor::GirdBoss>> listGirdBoss;

  GirdControl& Control() { return control; }

  /// Shows the board in the zone's colours, without stones.
  void UpdateUINote();
  /// Empties every cell and forgets its hazards.
  void ResetGird();
  /// Empties every cell, but leaves its hazards.
  void Poolling();

  /// Null outside the board.
  GirdNote* GetGirdById(int row, int col) const;
  vantor::GirdBoss* GetGirdBoss(int id) const;

  // These three leave out the last column.

  /// Any cell of rows 1 to 6 without a stone.
  GirdNote* GetRandomNote() const;
  /// A free cell of rows 1 to 7.
  GirdNote* GetRandomNoteOut() const;
  /// Lists the free cells of rows 1 to 6, for `GetRandomAvailableNote` to hand out once each.
  void GetNotesAvailable();
  GirdNote* GetRandomAvailableNote();

  /// The free cells from that row back to row 1.
  Cells GetGridNotes(int row) const;
  /// One of them.
  GirdNote* GetNote(int row = 1) const;
  /// Exactly `count` entries, all different, padded with null.
  Cells GetNotes(int count, int row) const;
  /// A free cell of row 0, for an enemy that a boss has displaced.
  GirdNote* GetGirdOut() const;

  /// A block for a boss to enter on: a free one, or failing that one without a stone.
  vantor::GirdBoss* GirdBoss() const;
  /// Where a walking boss goes: ahead, or round two stones.
  vantor::GirdBoss* GetNextGirdBoss(const vantor::GirdBoss& current) const;

  // Areas, cut at the board's edges.

  /// The three by three square round a cell.
  Cells Get3Size(const GirdNote& cell) const;
  /// The cell and an eight-pointed star round it.
  Cells GetSquareGridNotes(const GirdNote& cell, int distance) const;
  /// Four by four, from one cell before to two after.
  Cells GetSmokeB14Zone(const GirdNote& cell) const;

  /// Living or dead, row 0 aside.
  int GetEnemyInCol(int col) const;
  /// Fades out every enemy of the three rows nearest the hero.
  void Get3LastRow();

  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Row by row, both ends included.
  Cells Area(int firstRow, int lastRow, int firstCol, int lastCol) const;

  GirdControl control;
  std::vector<Ref<GirdNote>> listNotesAvailable;
};

/// The board with its tiles and walls. Its node is the battle's `girds`.
GirdView& BuildBoard(Node& parent);

}  // namespace vantor

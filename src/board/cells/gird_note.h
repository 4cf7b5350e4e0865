#pragma once

#include <vector>

#include "board/geometry.h"
#include "engine/scene/component.h"

namespace vantor {

class Enemy;
class GirdBoss;
class GirdView;
class Item;
class NoteVFX;
class Sprite;

/// One cell of the board: what stands and lies on it, and where a walker goes from it. "Ahead" is
/// one row nearer the hero. A query that would leave the board answers null.
class GirdNote final : public Component {
 public:
  GirdNote(GirdView& board, Sprite& tile, int row, int col);

  const int row;
  const int col;
  /// The block whose top-left cell this is; none in the last row and the last column.
  Ref<GirdBoss> girdBoss;
  /// A dead enemy stays until the cell is reset or its pool takes it back.
  Ref<Enemy> enemy;
  Ref<Item> item;
  /// One of the four cells under a boss; only the top-left one has the boss as its `enemy`.
  bool hasBoss = false;
  /// Reserved for an enemy in mid-jump.
  bool onJump = false;
  bool hasStone = false;
  /// A walker has considered stepping left onto it during this wave.
  bool ignoreNewWave = false;
  /// Its hazards, in the order laid.
  std::vector<Ref<NoteVFX>> noteVFXes;

  Vec2 Position() const { return CellCentre(row, col); }
  int SortOrder() const { return row * kBoardColumns + col; }
  /// The lighter squares of the checker pattern.
  bool HightLight() const { return (row + col) % 2 == 0; }
  /// In the row next to the hero.
  bool Out() const { return row == kBoardRows - 1; }
  /// A block that starts here reaches the hero's row.
  bool OutGirdBoss() const { return row + 1 >= kBoardRows - 1; }
  /// Free for an enemy or an item. A dead enemy frees the cell, whatever else it holds.
  bool CanSpawnItem() const;
  /// Its enemy, unless that is dead.
  Enemy* LivingEnemy() const;
  /// The same, but a boss is found on any of its four cells.
  Enemy* Occupant() const;

  void SetNoteData(Enemy& newEnemy);
  void SetNoteData(Item& newItem);
  void SetBoss(bool on) { hasBoss = on; }
  void ResetBoss() { hasBoss = false; }
  void SetOnJump(bool on) { onJump = on; }
  void SetStone(bool on) { hasStone = on; }
  void SetIgnoreMewWave(bool on) { ignoreNewWave = on; }
  /// Forgets its enemy, its item and its marks. The stone and the hazards stay.
  void ResetNote();
  void NewWave() { ignoreNewWave = false; }
  void AddVFX(NoteVFX& hazard);
  /// Tints its tile with the board's colour for this square.
  void RefreshColor();

  /// Has its item take one step.
  void ItemMove();
  /// Its enemy takes the pose that shows whether it is about to attack.
  void PreAttack();
  /// Its turn in the attack of one cell after another. Unless its enemy strikes a blow, whose fall
  /// calls the next cell, it does so itself at once.
  void Attack();
  /// The hazards strike an enemy that enters, or the cell's own when none is given.
  void EnemySelected(Enemy* entering);
  /// A boss takes the cell: its item is lost and its hazards strike.
  void BossSelected(Enemy* boss);

  /// The free cell that a walker takes next: ahead, or round a stone, right before left.
  GirdNote* GetNextNote();
  /// The cell ahead, unless a stone is on it.
  GirdNote* GetNoteUnder() const;
  /// The cell ahead, whatever is on it.
  GirdNote* NextNote() const { return Neighbour(1, 0); }
  GirdNote* GetNoteBossFront() const { return NextNote(); }
  /// The free cell behind, but never one of row 0.
  GirdNote* GetBackNote() const;

 private:
  GirdNote* Neighbour(int rowsAhead, int columnsRight) const;
  /// The cell to one side, unless something behind it has the right of way.
  GirdNote* SideStep(int columnsRight) const;
  GirdNote* GetRight() const;
  GirdNote* GetLeft();

  Ref<GirdView> board;
  Ref<Sprite> tile;
};

}  // namespace vantor
